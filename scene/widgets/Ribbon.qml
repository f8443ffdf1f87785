pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The banner that carries a title.
Item {
    id: ribbon

    property Tone tone: Theme.pink
    readonly property alias label: words

    width: 290
    height: 66

    Repeater {
        model: 2

        Slab {
            required property int index

            x: index === 0 ? -Theme.margin : ribbon.width - width + Theme.margin
            y: Theme.gap
            width: ribbon.height
            height: ribbon.height - Theme.margin
            tone: Theme.gold
            radius: Theme.radiusSmall
            lip: Theme.lip / 2
        }
    }
    Slab {
        anchors.fill: parent
        tone: ribbon.tone
        radius: Theme.radiusMedium + Theme.rim

        Label {
            id: words

            anchors { fill: parent; margins: Theme.rim; leftMargin: Theme.gap; rightMargin: Theme.gap }
            fontAsset: Theme.titleFont
            size: Theme.textTitle
            outline: ribbon.tone.edge
            shadow: true
        }
    }
}
