import QtQuick
import Tavolux

// A pack in the store: its amount, its picture and its price.
ButtonClickAnimation {
    id: tile

    // The largest pack of its kind.
    property bool highest: false

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 212

    Slab { anchors.fill: parent; tone: tile.highest ? Theme.gold : Theme.violet; gloss: 0.5 }
    Sprite { anchors.centerIn: picture; width: tile.width - 2 * Theme.rim; art: "rays.svg"; resolution: 0.5 }
    Sprite { anchors.centerIn: picture; width: tile.width - 2 * Theme.rim; art: "glow.svg"; resolution: 0.5 }
    Well {
        id: amount

        objectName: "IMG_ValueBase"
        x: Theme.gap
        y: Theme.gap - Theme.rim
        width: tile.width - 2 * x
        height: 34

        Label { objectName: "TXT_Value"; anchors.fill: parent; size: Theme.textLarge; outline: Theme.ink }
    }
    Sprite {
        id: picture

        objectName: "IMG_ProductIndicator"
        anchors { horizontalCenter: parent.horizontalCenter; top: amount.bottom; topMargin: -Theme.lip }
        width: 116
    }
    Slab {
        id: price

        objectName: "IMG_PriceBase"
        anchors { left: amount.left; right: amount.right; bottom: parent.bottom; bottomMargin: Theme.gap + Theme.rim }
        height: Theme.iconSize
        radius: Theme.radiusSmall + Theme.rim
        lip: 2 * Theme.rim
        tone: tile.highest ? Theme.pink : Theme.green

        Label {
            objectName: "TXT_Price"
            anchors { fill: parent; margins: Theme.rim }
            outline: price.tone.edge
            shadow: true
        }
    }
}
