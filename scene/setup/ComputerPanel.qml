pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Sets up a match against the computer.
SetUpPopup {
    component Seats: SeatsCard {
        width: players.cardWidth
        height: players.cardHeight
        firstColorId: colors.chosenId
    }

    titleName: "TMP_Heading_Computer"

    Sprite { width: parent.width; height: 104; art: "menu/computer.svg" }
    VariantChoice {}
    ColorChoice { id: colors; numbered: true }
    Section {
        id: players

        caption: "TMP_SetUp_Players"
        cardHeight: 96

        Seats { seats: 2; markName: "HighLighter_1" }
        Seats { seats: 4; markName: "HighLighter_2" }
    }
    StartButton {}
}
