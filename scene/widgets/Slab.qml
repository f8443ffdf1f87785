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

    // Over its own shadow, in one texture.
    Coats {
        function coat(inset, below, upper, lower) {
            const rect = Qt.rect(inset, inset, width - 2 * inset, height - 2 * inset - below)
            return { rect: rect, radius: slab.radius - inset, upper: upper, lower: lower }
        }

        anchors.fill: parent
        coats: {
            const tone = slab.tone
            const shine = strength => Qt.alpha(Theme.white, strength * slab.gloss)
            const glint = Math.max(3 * Theme.rim, slab.radius * 0.3)
            const glintHeight = Math.min(face.height * 0.4, Theme.iconSize)
            return Theme.shadow(Qt.rect(0, 0, width, height), slab.radius, slab.lip + Theme.rim).concat([
                coat(0, 0, tone.edge, tone.edge),
                coat(Theme.rim, 0, tone.lip, tone.lip),
                coat(Theme.rim, slab.lip, Qt.tint(tone.light, shine(0.6)), Qt.tint(tone.face, Qt.alpha(tone.light, 0.5))),
                coat(2 * Theme.rim, slab.lip, tone.light, tone.face),
                coat(glint, height - 2 * glint - glintHeight, shine(0.34), shine(0.04))
            ])
        }
    }
    Item {
        id: face

        anchors { fill: parent; margins: Theme.rim; bottomMargin: Theme.rim + slab.lip }
    }
}
