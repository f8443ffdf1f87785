import QtQuick
import Tavolux

// Darkens everything beneath it and swallows the taps and wheel turns meant for it.
TapArea {
    anchors.fill: parent
    // As dark when it cannot be tapped.
    opacity: 1

    Rectangle { anchors.fill: parent; color: Theme.dimmer }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => wheel.accepted = true
    }
}
