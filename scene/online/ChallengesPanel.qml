import QtQuick
import Tavolux

// The challenges that the player has yet to answer.
Popup {
    id: popup

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_Challenges"
    closeName: "Close_Button"
    boxWidth: Theme.contentWidth
    boxHeight: 520

    ListWell {
        anchors { top: parent.top; topMargin: popup.contentTop - Theme.lip; bottom: clear.top; bottomMargin: Theme.gap }

        ScrollView { objectName: "Challenges"; anchors { fill: parent; margins: Theme.gap - Theme.rim } }
    }
    Button {
        id: clear

        objectName: "Clear_Button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Theme.margin + Theme.gap
        width: Theme.buttonWidth + Theme.iconSize
        height: Theme.controlHeight
        tone: Theme.blue
        icon: "icons/trash.svg"
        caption: "TMP_Challenges_Clear_Button"
    }
}
