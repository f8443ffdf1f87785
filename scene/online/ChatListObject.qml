import QtQuick
import Tavolux

// One line of the chat window: the player's own on the right, the others' on the left.
Item {
    id: row

    property bool own
    readonly property real indent: mark.width + Theme.lip

    width: parent ? parent.width : 0
    height: bubble.height

    Slab {
        id: mark

        objectName: "userImage"
        x: row.own ? row.width - width : 0
        width: 36
        height: width
        tone: row.own ? Theme.green : Theme.violet
        radius: width / 2
        lip: Theme.rim

        Sprite { anchors.centerIn: parent; width: Theme.textBody; art: "icons/user.svg" }
    }
    Plate {
        id: bubble

        x: row.own ? row.width - row.indent - width : row.indent
        width: words.width + 2 * words.x
        height: words.height + 2 * words.y
        radius: Theme.radiusMedium
        color: Theme.white
        lower: row.own ? Qt.tint(Theme.white, Qt.alpha(Theme.green.light, 0.5)) : Theme.cream
        rim: Theme.rim
        rimColor: mark.tone.face
        rimLower: mark.tone.lip
        clip: true

        RichLabel {
            id: words

            objectName: "childText"
            x: Theme.gap
            y: Theme.lip
            width: Math.ceil(Math.min(implicitWidth, row.width - 2 * (row.indent + x)))
            size: Theme.textSmall
            color: Theme.ink
            shadow: Qt.alpha(Theme.ink, 0.6)
        }
    }
}
