import QtQuick
import Tavolux

// A hollow strip whose `TabButton`s share its width.
Well {
    default property alias content: row.data

    height: Theme.controlHeight + Theme.lip

    Row {
        id: row

        anchors { fill: parent; margins: 2 * Theme.rim }
    }
}
