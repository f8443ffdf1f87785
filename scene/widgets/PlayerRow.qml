import QtQuick
import Tavolux

// A player in a list: rank, picture, name and coins. Buttons added as children line up on the right.
Item {
    id: row

    property bool ranked: true
    property alias rank: badge.rank
    property alias medals: badge.medals
    property alias tone: plank.tone
    // For each list to name its own nodes: `nameLabel.objectName: "…"`.
    readonly property alias rankLabel: badge.label
    readonly property alias nameLabel: name
    readonly property alias coinLabel: amount
    default property alias actions: buttons.data

    width: parent ? parent.width : 0
    height: Theme.rowHeight + Theme.lip

    ListRow {
        id: plank

        height: row.height

        RankBadge { id: badge; x: Theme.gap / 2; anchors.verticalCenter: parent.verticalCenter; visible: row.ranked }
        Avatar {
            id: avatar

            x: badge.x + (row.ranked ? badge.width : 0) + Theme.rim
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.controlHeight
        }
        Label {
            id: name

            anchors { left: avatar.right; right: buttons.left; top: parent.top }
            anchors { leftMargin: Theme.gap; rightMargin: Theme.lip; topMargin: 2 * Theme.rim }
            height: size + Theme.gap
            alignment: Qt.AlignLeft
            outline: plank.tone.edge
            shadow: true
        }
        Item {
            objectName: "CoinParent"
            anchors { left: name.left; right: name.right; top: name.bottom }
            height: coin.height

            Sprite { id: coin; width: Theme.textLarge; art: "items/coin.svg" }
            Label {
                id: amount

                anchors { fill: parent; leftMargin: coin.width + Theme.lip }
                size: Theme.textSmall
                alignment: Qt.AlignLeft
                color: Theme.gold.light
                outline: plank.tone.edge
            }
        }
        Row {
            id: buttons

            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap / 2
        }
    }
}
