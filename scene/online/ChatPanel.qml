import QtQuick
import Tavolux

// The chat window, a sheet at the foot of the screen. Game code lifts "BG" above the soft keyboard.
Item {
    id: panel

    TapArea { objectName: "EmptyBack_Button"; anchors.fill: parent }
    Item {
        objectName: "BG"
        width: panel.width
        height: panel.height

        TapArea {
            id: sheet

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Theme.contentWidth + Theme.margin
            height: 420
        }
        // Runs on below the screen, so that no edge shows when it is lifted.
        Frame { anchors { fill: sheet; bottomMargin: -sheet.height / 2 } }
        Ribbon {
            anchors { horizontalCenter: sheet.horizontalCenter; verticalCenter: sheet.top }
            width: sheet.width / 2
            label.objectName: "TMP_Setting_Chat"
            label.localized: true
        }
        IconButton {
            objectName: "Close_Button"
            anchors { right: sheet.right; top: sheet.top; topMargin: -Theme.gap }
            width: Theme.controlHeight
            radius: width / 2
            tone: Theme.red
            icon: "icons/close.svg"
        }
        Well {
            id: well

            anchors { left: field.left; right: send.right; top: sheet.top; bottom: field.top }
            anchors { topMargin: Theme.iconSize; bottomMargin: Theme.gap }
        }
        ScrollView {
            id: messages

            objectName: "Messages"
            anchors { fill: well; margins: Theme.gap; topMargin: Theme.lip; bottomMargin: Theme.rim }
            // An empty window still says what it is for.
            notice: Sprite {
                anchors.centerIn: parent
                width: 2 * Theme.rowHeight
                visible: messages.count === 0
                opacity: Theme.dimmedOpacity / 2
                art: "icons/chat.svg"
            }
        }
        InputField {
            id: field

            objectName: "Chat_InputField"
            anchors { left: sheet.left; right: send.left; bottom: sheet.bottom }
            anchors { margins: Theme.margin; rightMargin: Theme.lip }
            placeholder: "TMP_Chat_Placeholder"
        }
        IconButton {
            id: send

            objectName: "Send_Button"
            anchors { right: sheet.right; bottom: sheet.bottom; margins: Theme.margin }
            width: Theme.controlHeight
            tone: Theme.green
            icon: "icons/send.svg"
        }
    }
}
