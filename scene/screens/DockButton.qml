import QtQuick
import Tavolux

// An entry of the menu's bottom dock; its picture stands out above the bar.
ButtonClickAnimation {
    id: button

    property alias art: picture.art
    property string caption

    width: parent.width / parent.children.length
    height: parent.height

    Slab {
        anchors { fill: parent; margins: Theme.lip; topMargin: Theme.margin + Theme.lip }
        lip: 2 * Theme.rim
        gloss: 0.3
    }
    Sprite { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 64 }
    Caption {
        objectName: button.caption
        x: Theme.gap
        y: picture.height - Theme.rim
        width: parent.width - 2 * x
        height: Theme.textLarge
        size: Theme.textSmall
        outline: Theme.ink
        shadow: true
    }
}
