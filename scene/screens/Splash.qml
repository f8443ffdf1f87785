import QtQuick
import Tavolux

// The first thing the player sees; it swallows taps, and what lies beneath waits to be painted until it goes.
TapArea {
    id: splash

    anchors.fill: parent
    Component.onCompleted: Viewport.addCover(splash)
    // Soft enough to be drawn at half the resolution, which makes the first frame quicker.
    Backdrop { resolution: 0.5 }
    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.4 - height / 2
        width: Theme.popupWidth
    }
    Spinner {
        objectName: "IMG_LodingCircle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.76
    }
}
