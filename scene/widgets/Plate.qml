import QtQuick
import Tavolux

// A rounded fill that fades from `color` down to `lower`, inside a rim if `rim` is set.
Coats {
    property real radius
    property color color
    property color lower: color
    property real rim
    property color rimColor: Theme.clear
    property color rimLower: rimColor

    coats: [
        { rect: Qt.rect(0, 0, width, height), radius: radius, upper: rimColor, lower: rimLower },
        { rect: Qt.rect(rim, rim, width - 2 * rim, height - 2 * rim), radius: radius - rim, upper: color, lower: lower }
    ]
}
