pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A flat die. A value that no die has leaves it blank.
Slab {
    id: die

    property int value: 1
    // By value: the cells of a 3 x 3 grid that hold a pip.
    readonly property var faces: [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
    readonly property var pips: faces[value - 1] ?? []

    width: Theme.iconSize
    height: width + lip
    tone: Theme.paper
    radius: width / 4
    lip: Theme.rim

    Repeater {
        model: die.pips

        Plate {
            required property int modelData
            readonly property real pitch: die.width * 0.23

            x: (die.width - width) / 2 - Theme.rim + (modelData % 3 - 1) * pitch
            y: (die.height - die.lip - height) / 2 - Theme.rim + (Math.floor(modelData / 3) - 1) * pitch
            width: Math.round(die.width * 0.2)
            height: width
            radius: width / 2
            color: die.value === 1 ? Theme.red.lip : Theme.ink
            lower: die.value === 1 ? Theme.red.face : Theme.indigo.face
        }
    }
}
