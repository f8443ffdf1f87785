import QtQuick
import Tavolux

// The gold-rimmed board behind a popup or a sheet.
Slab {
    tone: Theme.gold
    radius: Theme.radiusLarge + Theme.lip
    gloss: 0

    Plate {
        anchors { fill: parent; margins: Theme.lip }
        radius: Theme.radiusLarge - Theme.rim
        color: Theme.indigo.light
        lower: Theme.indigo.face
        rim: Theme.rim
        rimColor: Theme.gold.edge
    }
}
