import QtQuick
import Tavolux

// Asks for the code of a friend's room.
SetUpPopup {
    backdropName: "EmptyBackImage"
    closeName: "Close_Button"
    titleName: "TMP_Heading_JoinRoom"
    boxWidth: Theme.popupWidth - Theme.margin

    Sprite { width: parent.width; height: 124; art: "menu/private-room.svg" }
    Caption { objectName: "TMP_JoinRoom_Hint"; width: parent.width; height: 56; color: Theme.cream }
    InputField {
        objectName: "TMP_JoinRoom_InputField"
        width: parent.width
        height: Theme.buttonHeight
        horizontalAlignment: Qt.AlignHCenter
        placeholder: "TMP_JoinRoom_Placeholder"
    }
    StartButton { button { objectName: "Join_Button"; caption: "TMP_JoinRoom_Join_Button" } }
}
