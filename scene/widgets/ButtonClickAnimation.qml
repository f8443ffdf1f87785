import QtQuick
import Tavolux

// A tap area that gives way under the finger: the base of every button.
TapArea {
    id: button

    onPressedChanged: {
        give.to = pressed ? Theme.pressedScale : 1
        give.restart()
    }

    NumberAnimation { id: give; target: button; property: "scale"; duration: Theme.quick }
}
