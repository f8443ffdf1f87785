pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The shadow that its rounded parent casts.
Item {
    id: shadow

    property real radius
    property real spread: 6
    readonly property int layers: 5

    anchors { fill: parent; topMargin: spread * 0.8; bottomMargin: -spread * 0.6 }

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            readonly property real reach: shadow.spread * index / shadow.layers

            anchors { fill: parent; margins: -reach }
            radius: shadow.radius + reach
            color: Theme.shade
        }
    }
}
