import QtQuick
import Tavolux

// The hollow that holds a popup's lists, from the top that the popup gives it down, and their spinner.
Well {
    readonly property bool loading: cover.visible

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    anchors { margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.lip }

    Well {
        id: cover

        objectName: "IMG_Progress_Parent"
        anchors.fill: parent
        z: 1
        visible: false

        Spinner {
            objectName: "IMG_Progress_LoadingCircle"
            x: (cover.width - width) / 2
            y: (cover.height - height) / 2
        }
    }
}
