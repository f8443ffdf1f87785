pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The emoji, and under them the preset messages.
Dropdown {
    id: panel

    listWidth: 336
    upward: true

    Well {
        width: panel.listWidth
        height: faces.height + 2 * Theme.gap

        Grid {
            id: faces

            anchors.centerIn: parent
            columns: 4
            spacing: Theme.gap

            Repeater {
                model: 8

                ButtonClickAnimation {
                    id: button

                    required property int index

                    objectName: "Emoji_" + index
                    width: Theme.rowHeight
                    height: width

                    Emoji { anchors.fill: parent; emojiId: button.index }
                }
            }
        }
    }
    ScrollView { objectName: "Messages"; width: panel.listWidth; height: 4 * Theme.iconSize + 3 * spacing; columns: 2 }
}
