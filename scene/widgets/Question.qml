import QtQuick
import Tavolux

// A popup that asks yes or no, beside a picture. Game code sets the texts that are not localized.
Popup {
    id: popup

    property alias art: picture.art
    property alias pictureName: picture.objectName
    property alias textName: words.objectName
    property alias textLocalized: words.localized
    property alias yesName: yes.objectName
    property alias noName: no.objectName

    component Answer: Button {
        y: parent.height - height - Theme.margin - 2 * Theme.lip
        width: (parent.width - Theme.gap) / 2 - Theme.margin - Theme.gap
    }

    titleLocalized: false
    boxHeight: hollow.y + hollow.height + yes.height + 2 * (Theme.margin + Theme.lip)

    Well {
        id: hollow

        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        height: 140

        Sprite {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: art ? 104 : 0
        }
        Label {
            id: words

            objectName: "TMP_Globle_AreYouSure_Text"
            anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
            color: Theme.cream
        }
    }
    Answer {
        id: no

        objectName: "No_Button"
        anchors.left: hollow.left
        tone: yes.destructive ? Theme.blue : Theme.red
        icon: "icons/close.svg"
        caption: "TMP_Globle_No_Button"
    }
    Answer {
        id: yes

        property bool destructive

        objectName: "Yes_Button"
        anchors.right: hollow.right
        tone: destructive ? Theme.red : Theme.green
        icon: destructive ? "icons/trash.svg" : "icons/check.svg"
        caption: "TMP_Globle_Yes_Button"
    }
}
