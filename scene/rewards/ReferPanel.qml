import QtQuick
import Tavolux

// The player's own referral code, to pass on.
SetUpPopup {
    closeName: "Close_Button"
    titleName: "TMP_Heading_ReferAndEarn"
    boxWidth: Theme.popupWidth - Theme.margin

    Sprite { width: parent.width; height: 124; art: "items/refer.svg" }
    Caption { objectName: "TMP_ReferAndEarn_Hint"; width: parent.width; height: 56; color: Theme.cream }
    Item {
        objectName: "CodePanel"
        width: parent.width
        height: Theme.rowHeight

        Item {
            objectName: "BG"
            anchors.fill: parent

            Well {
                objectName: "CodeBg"
                anchors.fill: parent

                Label {
                    objectName: "TMP_ReferAndEarn_YourCode_Text"
                    anchors { fill: parent; margins: Theme.lip }
                    fontAsset: Theme.titleFont
                    size: Theme.textTitle + Theme.gap
                    color: Theme.gold.light
                }
            }
        }
    }
    Button { objectName: "Share_Button"; width: parent.width; icon: "icons/share.svg"; caption: "TMP_Setting_Share" }
    Button {
        objectName: "EnterCode_Button"
        width: parent.width
        tone: Theme.blue
        icon: "icons/edit.svg"
        caption: "TMP_ReferAndEarn_EnterCode_Button"
    }
}
