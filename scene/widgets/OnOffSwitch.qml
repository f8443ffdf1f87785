pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A sliding switch. Game code shows either "On" or "Off".
ButtonClickAnimation {
    id: control

    component Side: Plate {
        id: side

        property Tone tone
        property bool isOn

        anchors.fill: parent
        radius: height / 2
        color: tone.lip
        lower: tone.face
        rim: Theme.rim
        rimColor: tone.edge

        Sprite {
            anchors.verticalCenter: parent.verticalCenter
            x: side.isOn ? Theme.gap : side.width - width - Theme.gap
            width: Theme.textBody
            art: side.isOn ? "icons/check.svg" : "icons/close.svg"
        }
        Slab {
            x: side.isOn ? side.width - width : 0
            width: side.height
            height: width
            tone: Theme.paper
            radius: width / 2
            lip: Theme.lip / 2
        }
    }

    width: 2 * height
    height: Theme.iconSize - Theme.lip + Theme.rim

    Side { objectName: "On"; tone: Theme.green; isOn: true }
    Side { objectName: "Off"; tone: Theme.grey; visible: false }
}
