import QtQuick
import Tavolux

// A round shortcut at the side of the menu.
ButtonClickAnimation {
    id: button

    property alias art: picture.art
    property string caption
    // Something is waiting: the picture shakes now and then.
    property bool beckoning

    width: 76
    height: 74

    SequentialAnimation {
        running: button.beckoning && button.visible
        loops: Animation.Infinite
        onStopped: picture.rotation = 0

        PauseAnimation { duration: 8 * Theme.bob }
        NumberAnimation { target: picture; property: "rotation"; to: -12; duration: Theme.quick }
        NumberAnimation { target: picture; property: "rotation"; to: 0; duration: 2 * Theme.bob; easing.type: Easing.OutElastic }
    }
    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 62
        height: width + Theme.rim
        tone: Theme.violet
        radius: width / 2
        lip: 2 * Theme.rim
        gloss: 0.4

        Sprite { id: picture; anchors.centerIn: parent; width: 54 }
    }
    Caption {
        objectName: button.caption
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.margin
        size: Theme.textTiny + 1
        outline: Theme.ink
        shadow: true
    }
}
