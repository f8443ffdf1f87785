pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The first step of quick play: how many share the device.
SetUpPopup {
    component Seats: SeatsCard {
        objectName: seats + "Player"
        width: players.cardWidth
        height: players.cardHeight
    }

    titleName: "TMP_Heading_QuickPlay"

    Sprite { width: parent.width; height: 132; art: "menu/quick-play.svg" }
    Section {
        id: players

        caption: "TMP_SetUp_Players"
        count: 3
        cardHeight: 104

        Seats { seats: 2 }
        Seats { seats: 3 }
        Seats { seats: 4 }
    }
}
