import QtQuick
import Tavolux

// Takes a name for a Google account: the same name is the same account.
StandInSheet {
    id: sheet

    titleName: "TMP_Heading_StandIn_Google"
    bodyHeight: hint.height + Theme.gap + name.height
    confirm.interactable: name.text.trim() !== ""

    Caption {
        id: hint

        objectName: "TMP_StandIn_Google_Hint"
        x: sheet.padding
        y: sheet.bodyTop
        width: sheet.bodyWidth
        height: Theme.buttonHeight
        color: Theme.cream
    }
    InputField {
        id: name

        objectName: "Name_Input"
        anchors { left: hint.left; right: hint.right; top: hint.bottom; topMargin: Theme.gap }
        maximumLength: 20
        placeholder: "TMP_StandIn_Google_Name"
    }
}
