import QtQuick
import Tavolux

// A seat's pair of dice, in both models.
TapArea {
    id: dice

    component SeatDie: Die {
        width: 41
    }

    width: 118
    height: 60
    tappable: false

    // Invites the tap.
    Rectangle {
        anchors.fill: parent
        visible: dice.tappable
        radius: Theme.gap
        color: Theme.hairline
        border { width: Theme.rim; color: Theme.gold.light }
    }

    Item {
        objectName: "SquareDice"
        anchors.fill: parent

        SeatDie { objectName: "3d_Dice_Square1"; dimming: firstOverlay.opacity }
        SeatDie { objectName: "3d_Dice_Square2"; dimming: secondOverlay.opacity }
    }

    Item {
        objectName: "RoundDice"
        anchors.fill: parent
        visible: false

        SeatDie { objectName: "3d_Dice_Round1"; round: true; dimming: firstOverlay.opacity }
        SeatDie { objectName: "3d_Dice_Round2"; round: true; dimming: secondOverlay.opacity }
    }

    // The dice draw these themselves, so that the shade follows their outline.
    Item { id: firstOverlay; objectName: "DiceHighLight1"; opacity: 0 }
    Item { id: secondOverlay; objectName: "DiceHighLight2"; opacity: 0 }
}
