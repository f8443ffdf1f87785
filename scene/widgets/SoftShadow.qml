import QtQuick
import Tavolux

// The shadow that its rounded parent casts.
Coats {
    property real radius
    property real spread: 6

    anchors.fill: parent
    coats: Theme.shadow(Qt.rect(0, 0, width, height), radius, spread)
}
