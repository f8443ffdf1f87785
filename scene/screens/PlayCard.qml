import QtQuick
import Tavolux

// A way to play: an illustration above its caption, or beside it on a wide card.
ButtonClickAnimation {
    id: card

    property alias tone: slab.tone
    property alias art: picture.art
    property string caption
    property alias textSize: words.size
    readonly property bool wide: width > 2 * height

    Slab {
        id: slab

        anchors.fill: parent
        radius: Theme.radiusLarge
        lip: Theme.lip + Theme.rim
        gloss: 0.8

        Sprite {
            anchors.centerIn: picture
            width: Math.min(picture.width, picture.height)
            art: "rays.svg"
            resolution: 0.5
        }
        Sprite {
            id: picture

            x: card.wide ? Theme.margin : Theme.lip
            y: card.wide ? -Theme.rim : Theme.rim
            width: card.wide ? height * 4 / 3 : parent.width - 2 * x
            height: card.wide ? parent.height - 2 * y : band.y
        }
        Plate {
            id: band

            x: card.wide ? picture.x + picture.width : Theme.lip
            y: card.wide ? (parent.height - height) / 2 : parent.height - height - Theme.lip
            width: (card.wide ? play.x : parent.width) - x - Theme.lip
            height: words.size + Theme.margin
            radius: Theme.radiusLarge - Theme.lip - Theme.rim
            color: Qt.alpha(slab.tone.lip, card.wide ? 0 : 0.75)

            Caption {
                id: words

                objectName: card.caption
                anchors { fill: parent; margins: Theme.rim; leftMargin: Theme.lip; rightMargin: Theme.lip }
                outline: slab.tone.edge
                shadow: true
            }
        }
        Slab {
            id: play

            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: Theme.controlHeight
            height: width
            visible: card.wide
            tone: Theme.green
            radius: width / 2
            lip: 2 * Theme.rim

            Sprite { anchors.centerIn: parent; width: play.width / 2; art: "icons/play.svg" }
        }
    }
}
