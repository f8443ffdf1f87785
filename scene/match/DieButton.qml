pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A die to choose: its pips, or the number itself for a reward.
ButtonClickAnimation {
    id: die

    // The filled cells of a three by three grid, by value.
    readonly property var faces: [[], [4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]]
    readonly property var pips: faces[Number(value.text)] ?? []
    readonly property real pipStep: 11

    width: 48
    height: width

    Slab {
        anchors.fill: parent
        tone: Theme.paper
        radius: Theme.radiusSmall
        lip: Theme.rim

        Label { id: value; objectName: "Text"; anchors.fill: parent; opacity: die.pips.length ? 0 : 1; size: Theme.textLarge; color: Theme.ink }
        Repeater {
            model: die.pips

            Plate {
                required property int modelData

                anchors {
                    centerIn: parent
                    horizontalCenterOffset: (modelData % 3 - 1) * die.pipStep
                    verticalCenterOffset: (Math.floor(modelData / 3) - 1) * die.pipStep
                }
                width: 10
                height: width
                radius: width / 2
                color: die.pips.length === 1 ? Theme.red.lip : Theme.ink
                lower: die.pips.length === 1 ? Theme.red.face : Theme.indigo.face
            }
        }
    }
}
