import QtQuick
import Tavolux

// A die that reports how it is dragged; game code turns it.
Die {
    id: die

    // The latest step of the drag.
    property real dragRight
    property real dragUp

    signal grabbed
    signal dragged

    width: 130

    MouseArea {
        property point last

        anchors { fill: parent; margins: -Theme.iconSize }
        onPressed: mouse => {
            last = Qt.point(mouse.x, mouse.y)
            die.grabbed()
        }
        onPositionChanged: mouse => {
            die.dragRight = mouse.x - last.x
            die.dragUp = last.y - mouse.y
            last = Qt.point(mouse.x, mouse.y)
            die.dragged()
        }
    }
}
