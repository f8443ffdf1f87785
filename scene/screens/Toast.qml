import QtQuick
import Tavolux

// A short line that floats over the screen and takes no taps.
Item {
    Slab {
        objectName: "IMG_Bg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.76 - height / 2
        width: message.width + 2 * Theme.radiusLarge
        height: message.height + 2 * Theme.margin
        tone: Theme.paper
        radius: Theme.radiusLarge
        lip: 2 * Theme.rim

        Label {
            id: message

            objectName: "TMP_Coustom_Toast_Msg"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, Theme.popupWidth - 2 * Theme.radiusLarge)
            height: Math.min(implicitHeight, 2 * Theme.rowHeight)
            color: Theme.ink
        }
    }
}
