pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Sets up a match for players who share the device.
SetUpPopup {
    component Seats: SeatsCard {
        width: players.cardWidth
        height: players.cardHeight
        markName: "ButtonHighLighter_" + (seats - 1)
    }
    component NameRow: Item {
        id: row

        property int colorId

        x: names.shift
        y: colorId * names.pitch
        width: names.width
        height: names.pitch - Theme.lip

        Well { anchors.fill: parent }
        Slab { id: playing; objectName: "Select_Image"; anchors.fill: parent; tone: Theme.seats[row.colorId]; lip: 2 * Theme.rim }
        Pawn { id: pawn; x: Theme.lip; y: Theme.rim; colorId: row.colorId; opacity: playing.visible ? 1 : Theme.dimmedOpacity }
        InputField {
            objectName: "InputField"
            anchors { fill: parent; margins: Theme.lip; leftMargin: pawn.width + Theme.gap; bottomMargin: Theme.lip + Theme.rim }
            opacity: interactable ? 1 : Theme.dimmedOpacity / 2
            hint.objectName: "Placeholder"
        }
    }

    titleName: "TMP_Heading_Local"

    VariantChoice {}
    Section {
        id: players

        caption: "TMP_SetUp_Players"
        count: 3
        cardHeight: 90

        Seats { seats: 2 }
        Seats { seats: 3 }
        Seats { seats: 4 }
    }
    Item {
        width: parent.width
        height: 4 * names.pitch

        // Game code swaps the middle rows between (50, 80) and (50, 0), so the third row lies 50 right of centre.
        Item {
            id: names

            readonly property real unit: 0.725
            readonly property real pitch: 80 * unit
            readonly property real shift: 50 * unit

            objectName: "InPutFild"
            x: -shift
            y: Theme.lip
            width: parent.width
            height: 5 * pitch - Theme.lip

            NameRow { objectName: "ONE"; colorId: 0 }
            NameRow { objectName: "TWO"; colorId: 1 }
            NameRow { objectName: "THREE"; colorId: 2 }
            NameRow { objectName: "FOUR"; colorId: 3 }
        }
    }
    StartButton {}
}
