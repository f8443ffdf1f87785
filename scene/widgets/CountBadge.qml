import QtQuick
import Tavolux

// A small number, or a mark, on the top right corner of a button.
Plate {
    property alias text: mark.text

    objectName: "Badge"
    anchors { right: parent.right; top: parent.top }
    width: Theme.radiusLarge
    height: width
    radius: width / 2
    color: Theme.red.light
    lower: Theme.red.face
    rim: Theme.rim
    rimColor: Theme.white

    Label {
        id: mark

        objectName: "Text"
        anchors { fill: parent; margins: Theme.rim }
        size: Theme.textTiny + 1
        outline: Theme.red.edge
    }
}
