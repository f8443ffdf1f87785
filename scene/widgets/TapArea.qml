import QtQuick
import Tavolux

// Takes taps. When not `interactable` it is dimmed and swallows them; when not `tappable` they go through.
Item {
    id: area

    property bool interactable: true
    property bool tappable: true
    // Narrows the area to the points that its `contains(point)` accepts.
    property alias mask: pointer.containmentMask
    readonly property bool pressed: interactable && pointer.containsPress

    signal clicked

    opacity: interactable ? 1 : Theme.dimmedOpacity

    MouseArea {
        id: pointer

        anchors.fill: parent
        visible: area.tappable
        onClicked: if (area.interactable) area.clicked()
    }
}
