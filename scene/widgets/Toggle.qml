import QtQuick
import Tavolux

// A check box. A tap flips `isOn` before game code hears of it.
ButtonClickAnimation {
    id: toggle

    property bool isOn: false

    width: Theme.iconSize
    height: width
    onClicked: isOn = !isOn

    Well { anchors.fill: parent; radius: tick.radius }
    Slab {
        id: tick

        anchors.fill: parent
        visible: toggle.isOn
        tone: Theme.green
        radius: width * 0.3
        lip: Theme.lip / 2

        Sprite { anchors.centerIn: parent; width: toggle.width * 0.62; art: "icons/check.svg" }
    }
}
