import QtQuick
import Tavolux

// One rank of the winner panel. The first stands under the trophy.
Item {
    id: row

    required property int rank
    property alias tone: plank.tone
    readonly property bool champion: rank === 1

    objectName: "Rank_" + rank
    width: parent.width
    height: plank.y + plank.height
    visible: false

    Item {
        objectName: "BG"
        anchors.fill: parent

        Item {
            id: stage

            // Game code lowers the rays by this much, onto the cup.
            readonly property real raysDrop: 20

            y: -2 * raysDrop
            width: row.width
            height: trophy.height + Theme.gap

            Sprite {
                objectName: "Highlighter_Image"
                x: (stage.width - width) / 2
                y: (stage.height - height) / 2
                width: row.width
                visible: false
                art: row.champion ? "rays.svg" : ""
                resolution: 0.5
            }
        }
        Sprite {
            id: trophy

            anchors.horizontalCenter: parent.horizontalCenter
            y: -Theme.gap
            width: row.champion ? Theme.buttonWidth : 0
            art: "items/trophy.svg"
        }
        ListRow {
            id: plank

            y: row.champion ? trophy.y + trophy.height - Theme.margin : 0
            height: Theme.rowHeight + (row.champion ? Theme.margin : 0)

            RankBadge { id: badge; x: Theme.gap / 2; anchors.verticalCenter: parent.verticalCenter; rank: row.rank }
            Avatar {
                id: avatar

                anchors { left: badge.right; leftMargin: Theme.rim; verticalCenter: parent.verticalCenter }
                width: parent.height - Theme.gap
                tone: row.champion ? Theme.paper : Theme.gold
            }
            Label {
                objectName: "TMP_NewWinner_Popup_Username"
                anchors { left: avatar.right; right: coins.left; margins: Theme.gap }
                anchors.rightMargin: Theme.gap + (coin.visible ? coin.width : 0)
                anchors.verticalCenter: parent.verticalCenter
                height: size + Theme.gap
                size: row.champion ? Theme.textTitle : Theme.textLarge
                alignment: Qt.AlignLeft
                outline: row.tone.edge
                shadow: true
            }
            Label {
                id: coins

                objectName: "TMP_NewWinner_Popup_CoinText"
                anchors { right: parent.right; rightMargin: Theme.gap }
                width: text ? implicitWidth : 0
                height: parent.height
                outline: row.tone.edge

                Sprite {
                    id: coin

                    objectName: "Coin_Image"
                    anchors { right: parent.left; rightMargin: Theme.lip; verticalCenter: parent.verticalCenter }
                    width: Theme.textTitle
                    art: "items/coin.svg"
                }
            }
        }
    }
}
