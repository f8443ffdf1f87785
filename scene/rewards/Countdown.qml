import QtQuick
import Tavolux

// The time left until midnight.
Well {
    property alias countName: count.objectName

    width: 250
    height: Theme.buttonHeight

    Label {
        id: count

        anchors { fill: parent; margins: Theme.lip }
        size: Theme.textTitle
        color: Theme.gold.light
    }
}
