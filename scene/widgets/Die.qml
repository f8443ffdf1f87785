import QtQuick
import Tavolux

// A 3D die over its shadow. At rest it fills this item; turning and hopping, it reaches beyond.
Item {
    id: die

    property bool round
    // From 0 on the table to 1 at the top of a hop.
    property real lift
    property alias art: cube.art
    property alias orientation: cube.orientation
    property alias dimming: cube.dimming

    width: Theme.iconSize
    height: width

    Sprite {
        x: (die.width - width) / 2 + die.width * 0.04
        y: (die.height - height) / 2 + die.height * 0.14
        width: die.width * 1.7
        art: "shadow.svg"
        opacity: 1 - die.lift * 0.4
    }

    DiceItem {
        id: cube

        x: -die.width / 2
        y: -die.height * (0.5 + die.lift * 0.45)
        width: die.width * 2
        height: width
        roundness: die.round ? 0.52 : 0.24
        placeholder: die.round ? "dice/plain-round.svg" : "dice/plain-square.svg"
    }
}
