import QtQuick
import Tavolux

// One avatar of the edit-profile panel's grid.
ButtonClickAnimation {
    id: tile

    property bool blueRing: false

    width: 85
    height: width
    opacity: 1

    Avatar {
        id: avatar

        anchors { fill: parent; margins: Theme.lip }
        tone: tile.blueRing ? Theme.blue : Theme.paper
    }
    Plate {
        objectName: "Loading"
        anchors { fill: avatar; margins: avatar.ring }
        visible: false
        radius: width / 2
        color: Theme.well

        Spinner { objectName: "Circle"; anchors.centerIn: parent; width: Theme.iconSize }
    }
    Tick { objectName: "RightArrowImage"; anchors { right: parent.right; top: parent.top; margins: Theme.rim } visible: false }
}
