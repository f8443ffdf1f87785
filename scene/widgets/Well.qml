import QtQuick
import Tavolux

// A dark hollow that holds a value, a field or a list.
Plate {
    id: well

    radius: Theme.radiusMedium
    color: Theme.well
    lower: Theme.hairline

    Plate {
        anchors { fill: parent; margins: 1.5 }
        radius: well.radius - 1.5
        color: Theme.indigo.edge
        lower: Theme.indigo.lip
    }
}
