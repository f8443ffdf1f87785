import QtQuick
import Tavolux

// A light choice of `Tabs` with dark lettering, white while `isOn`. `caption` is its text's key.
ButtonClickAnimation {
    id: tab

    component Face: Slab {
        anchors { fill: parent; leftMargin: Theme.rim; rightMargin: Theme.rim }
        radius: Theme.radiusMedium - Theme.rim
        lip: 2 * Theme.rim
    }

    property bool isOn: false
    property Tone offTone: Theme.tan
    property color inkOn: Theme.tabInkOn
    property color inkOff: Theme.tabInkOff
    required property string caption

    width: parent.width / Math.max(1, parent.visibleChildren.length)
    height: parent.height

    Face { objectName: "Tab_1"; visible: tab.isOn; tone: Theme.paper }
    Face { objectName: "Tab_2"; visible: !tab.isOn; tone: tab.offTone; gloss: 0 }
    Caption {
        objectName: tab.caption
        anchors { fill: parent; margins: Theme.lip; topMargin: Theme.rim; leftMargin: Theme.gap; rightMargin: Theme.gap }
        color: tab.isOn ? tab.inkOn : tab.inkOff
        outline: Theme.clear
    }
}
