import QtQuick
import Tavolux

// A player's picture in a ring; it takes taps only where a panel sets `tappable`.
ButtonClickAnimation {
    id: avatar

    property Tone tone: Theme.gold
    property real radius: width / 2
    property alias art: picture.art
    property string frameName: "ProfileBackImage"
    readonly property real ring: Math.max(3, Math.round(width / 14))

    objectName: "ProfileParent"
    width: 64
    height: width
    tappable: false

    SoftShadow { radius: avatar.radius; spread: avatar.ring }
    Plate {
        objectName: avatar.frameName
        anchors.fill: parent
        radius: avatar.radius
        color: avatar.tone.light
        lower: avatar.tone.lip
        rim: 1
        rimColor: avatar.tone.edge

        Plate {
            anchors { fill: picture; margins: -1 }
            radius: picture.radius + 1
            color: avatar.tone.edge
        }
        FillImage {
            id: picture

            objectName: "ProfileRawImage"
            anchors { fill: parent; margins: avatar.ring }
            radius: avatar.radius - avatar.ring
            placeholder: "items/avatar.svg"
        }
    }
}
