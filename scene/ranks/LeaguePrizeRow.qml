import QtQuick
import Tavolux

// What one place of the league wins.
ListRow {
    id: row

    required property int index

    objectName: "LeaguePriceInfo_" + index

    RankBadge { id: badge; x: Theme.gap / 2; anchors.verticalCenter: parent.verticalCenter; rank: row.index + 1 }
    Well {
        anchors { fill: parent; margins: Theme.gap - Theme.rim; leftMargin: badge.x + badge.width + Theme.gap }

        Sprite {
            id: coin

            x: Theme.lip
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.textTitle
            art: "items/coin.svg"
        }
        Label {
            objectName: "TMP_Head_Leaderboard_New_Info_Overview_PriceText"
            anchors { fill: parent; leftMargin: coin.x + coin.width + Theme.lip; rightMargin: Theme.gap }
            alignment: Qt.AlignLeft
            color: Theme.gold.light
        }
    }
}
