import QtQuick
import Tavolux

// A die to choose: its pips, or the number itself for a reward.
ButtonClickAnimation {
    width: 48
    height: width

    DieFace {
        id: face

        anchors.fill: parent
        value: Number(number.text)

        Label { id: number; objectName: "Text"; anchors.fill: parent; opacity: face.pips.length ? 0 : 1; size: Theme.textLarge; color: Theme.ink }
    }
}
