pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The gifts to choose from.
Popup {
    id: panel

    backdropName: "EmptyBlack_Button"
    titleName: "TMP_Heading_SendGift"
    closeName: "Close_Button"
    boxHeight: contentTop + grid.height + padding + Theme.lip

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: panel.contentTop
        columns: 4
        spacing: Theme.gap - Theme.rim

        Repeater {
            model: 8

            ButtonClickAnimation {
                id: tile

                required property int index

                objectName: "Gift_" + index
                width: 84
                height: width + Theme.lip

                Slab {
                    anchors.fill: parent
                    tone: Theme.violet

                    Sprite { anchors.centerIn: parent; width: parent.width; opacity: Theme.dimmedOpacity; art: "glow.svg"; resolution: 0.5 }
                    GiftArt { anchors.centerIn: parent; width: parent.width - Theme.gap; giftId: tile.index }
                }
            }
        }
    }
}
