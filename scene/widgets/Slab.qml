import QtQuick
import Tavolux

// The glossy block that buttons, cards and frames are made of. Children lie on its face.
Item {
    id: slab

    property Tone tone: Theme.indigo
    property real radius: Theme.radiusMedium
    property real lip: Theme.lip
    property real gloss: 1
    default property alias content: face.data

    SoftShadow { radius: slab.radius; spread: slab.lip + Theme.rim }
    Plate { anchors.fill: parent; radius: slab.radius; color: slab.tone.edge }
    Plate {
        anchors { fill: parent; margins: Theme.rim }
        radius: face.radius
        color: slab.tone.lip
    }
    Plate {
        id: face

        anchors { fill: parent; margins: Theme.rim; bottomMargin: Theme.rim + slab.lip }
        radius: slab.radius - Theme.rim
        color: Qt.tint(slab.tone.light, Qt.alpha(Theme.white, 0.25 + 0.35 * slab.gloss))
        lower: Qt.tint(slab.tone.face, Qt.alpha(slab.tone.light, 0.5))

        Plate {
            anchors { fill: parent; margins: 1.5; topMargin: Theme.rim }
            radius: face.radius - 1.5
            color: slab.tone.light
            lower: slab.tone.face
        }
        Plate {
            x: Math.max(5, face.radius * 0.35)
            y: 4
            width: face.width - 2 * x
            height: Math.min(face.height * 0.42, 44)
            radius: face.radius - 4
            color: Qt.alpha(Theme.white, 0.34 * slab.gloss)
            lower: Qt.alpha(Theme.white, 0.05 * slab.gloss)
        }
    }
}
