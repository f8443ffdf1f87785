import QtQuick
import Tavolux

// Covers the screen while the game waits for something.
Item {
    Dimmer {}
    Slab {
        objectName: "BG"
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: 240
        height: 184
        radius: Theme.radiusLarge
        gloss: 0.2

        Spinner {
            id: wheel

            objectName: "Circle_Image"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.radiusLarge
        }
        Label {
            objectName: "TMP_Progressbar_Message"
            anchors { top: wheel.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
            anchors.margins: Theme.gap
            outline: Theme.ink
        }
    }
}
