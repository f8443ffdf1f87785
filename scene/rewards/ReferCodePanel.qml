import QtQuick
import Tavolux

// Asks for a friend's referral code.
SetUpPopup {
    closeName: "Close_Button"
    titleName: "TMP_Heading_ReferralCode"
    boxWidth: Theme.popupWidth - Theme.margin

    Caption { objectName: "TMP_JoinRoom_Hint"; width: parent.width; height: 56; color: Theme.cream }
    Column {
        objectName: "Panel"
        width: parent.width
        spacing: Theme.margin

        InputField {
            objectName: "TMP_ReferralCode_InputField"
            width: parent.width
            height: Theme.buttonHeight
            horizontalAlignment: Qt.AlignHCenter
            placeholder: "TMP_ReferralCode_Placeholder"
        }
        Button {
            objectName: "Submit_Button"
            anchors.horizontalCenter: parent.horizontalCenter
            caption: "TMP_ReferralCode_Submit_Button"
        }
    }
}
