import QtQuick
import Tavolux

// One choice of `Tabs`, raised while game code keeps `isOn` set. `caption` is its text's key.
ButtonClickAnimation {
    id: tab

    property bool isOn: false
    property Tone tone: Theme.yellow
    property string caption
    readonly property alias label: words

    width: parent.width / Math.max(1, parent.visibleChildren.length)
    height: parent.height

    Slab {
        anchors.fill: parent
        visible: tab.isOn
        tone: tab.tone
        radius: Theme.radiusMedium - Theme.rim
        lip: 2 * Theme.rim
    }
    Label {
        id: words

        objectName: tab.caption
        localized: tab.caption !== ""
        anchors { fill: parent; margins: Theme.lip; topMargin: Theme.rim }
        color: tab.isOn ? Theme.white : Theme.muted
        outline: tab.isOn ? tab.tone.edge : Theme.clear
    }
}
