import QtQuick
import Tavolux

// One rule: a heading, a diagram and an explanation. `topic` completes the keys of both texts.
Slab {
    id: card

    required property string topic
    property alias art: diagram.art
    // The reward move that the rule grants, if any.
    property int reward
    readonly property bool mirrored: LayoutMirroring.enabled
    readonly property int leading: mirrored ? Qt.AlignRight : Qt.AlignLeft

    width: parent.width
    height: explanation.y + explanation.height + Theme.margin + lip
    tone: Theme.violet
    lip: 2 * Theme.rim
    gloss: 0.3

    Caption {
        id: heading

        objectName: "TMP_Heading_Rules_" + card.topic
        anchors { left: parent.left; right: badge.left; margins: Theme.gap }
        height: Theme.controlHeight
        size: Theme.textLarge
        alignment: card.leading
        outline: card.tone.edge
    }
    Slab {
        id: badge

        anchors { right: parent.right; rightMargin: visible ? Theme.gap : 0; verticalCenter: heading.verticalCenter }
        width: visible ? Theme.rowHeight : 0
        height: heading.height - Theme.margin
        visible: card.reward > 0
        tone: Theme.gold
        radius: height / 2
        lip: Theme.rim

        Label { anchors.fill: parent; text: "+" + card.reward; outline: badge.tone.edge }
    }
    Well {
        id: table

        anchors { left: parent.left; right: parent.right; top: heading.bottom; margins: Theme.lip; topMargin: 0 }
        height: diagram.height + Theme.gap

        Sprite {
            id: diagram

            anchors.centerIn: parent
            width: 340
            height: 128
            mirror: card.mirrored
        }
    }
    Caption {
        id: explanation

        objectName: "TMP_Rules_" + card.topic
        anchors { left: parent.left; right: parent.right; top: table.bottom; margins: Theme.gap }
        size: Theme.textSmall
        alignment: card.leading
        color: Theme.cream
    }
}
