import QtQuick
import Tavolux

// A round shortcut at the side of the menu.
ButtonClickAnimation {
    id: button

    property alias art: picture.art
    property string caption
    // Something is waiting: the picture shakes now and then.
    property bool beckoning
    // Behind a screen that fills the window nothing moves, until it shows again.
    readonly property bool covered: Viewport.shownCovers > 0 && Viewport.hides(button)
    readonly property alias shaking: shake.running

    width: 76
    height: 74

    // The pause between shakes is a timer, so that the window draws nothing while the picture is still. A shake
    // every five seconds catches the eye without nagging, and leaves the menu at rest most of the time.
    GameTimer {
        interval: 5000
        repeat: true
        running: button.beckoning && button.visible && !button.covered
        onRunningChanged: if (!running) shake.complete()
        onTriggered: shake.start()
    }
    SequentialAnimation {
        id: shake

        // The elastic settle is over before its wobble grows too small to see.
        readonly property int duration: Theme.quick + Theme.bob

        NumberAnimation { target: picture; property: "rotation"; to: -12; duration: Theme.quick }
        NumberAnimation { target: picture; property: "rotation"; to: 0; duration: shake.duration - Theme.quick; easing.type: Easing.OutElastic }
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
