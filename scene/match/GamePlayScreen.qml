import QtQuick
import Tavolux

// The table: the board with its seats, between a header and a row of buttons.
Item {
    id: screen

    property real canvasHeight

    visible: false

    Item {
        anchors.centerIn: parent
        scale: screen.canvasHeight / 854

        Item {
            property real unit: Theme.boardUnit

            objectName: "Board_Parent"

            Board { objectName: "Board"; anchors.centerIn: parent }
            Item { objectName: "Tiles" }
            Seat { objectName: "Player_0"; corner: 0 }
            Seat { objectName: "Player_1"; corner: 1 }
            Seat { objectName: "Player_2"; corner: 2 }
            Seat { objectName: "Player_3"; corner: 3 }
            // Game code raises a seat as far as z 200.
            Item { objectName: "Effects"; z: 201 }
            Item { objectName: "Gifts"; z: 201 }
            Item {
                property real unit: 1

                objectName: "CanvasWorldSpace"
                z: 202

                BoardBanner { objectName: "CenterTextParentImage"; anchors.centerIn: parent }
                DiceOption { objectName: "DiceOption" }
            }
        }
    }
    Item {
        objectName: "Game_Play_Canvas"
        anchors.fill: parent

        MatchHeader { objectName: "UpperPanel"; width: parent.width }
        Bar { id: dock; anchors.bottom: parent.bottom; width: parent.width; height: 62; atTop: false }
        IconButton {
            objectName: "SettingButton"
            anchors { left: dock.left; leftMargin: Theme.gap; verticalCenter: title.verticalCenter }
            tone: Theme.blue
            icon: "icons/settings.svg"
        }
        IconButton {
            objectName: "Challenge_Button"
            anchors { left: dock.left; leftMargin: Theme.gap + width + Theme.lip; verticalCenter: title.verticalCenter }
            visible: false

            Sprite { anchors { centerIn: parent; verticalCenterOffset: -Theme.rim } width: 36; art: "items/challenge.svg" }
            CountBadge { anchors.margins: -Theme.gap + Theme.rim }
        }
        Well {
            id: title

            objectName: "TitalImage"
            anchors { centerIn: dock; verticalCenterOffset: Theme.rim }
            width: 148
            height: 38
            radius: height / 2

            Label {
                objectName: "Text"
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                color: Theme.gold.light
            }
        }
        IconButton {
            objectName: "Booster_Button"
            anchors { right: dock.right; rightMargin: Theme.gap; verticalCenter: title.verticalCenter }
            tone: Theme.pink
            icon: "icons/bolt.svg"
        }
        Row {
            objectName: "OnlineFunctionButtonParent"
            anchors { right: dock.right; rightMargin: Theme.gap; verticalCenter: title.verticalCenter }
            visible: false
            spacing: Theme.lip

            UndoButton { objectName: "Undo_Button" }
            IconButton { objectName: "Emoji_Button"; tone: Theme.pink; icon: "icons/smile.svg" }
            IconButton { objectName: "Chat_Button"; tone: Theme.green; icon: "icons/chat.svg" }
        }
    }
}
