import QtQuick
import Tavolux

// One of a row of choices; children lie on its face. Game code marks the chosen card in one of three ways:
// - a named card holds "Button/Select_Image" and "Button/Deselect_Image";
// - an unnamed card lays its button and its mark side by side, as `buttonName` and `markName`;
// - a card without a mark counts as chosen while its button is not interactable.
Item {
    id: card

    property string buttonName: "Button"
    property string markName: named ? "Select_Image" : ""
    property alias tickName: tick.objectName
    property Tone tone: Theme.blue
    property Tone restTone: Theme.violet
    readonly property bool named: objectName !== ""
    readonly property bool chosen: mark.visible
    readonly property color outline: slab.tone.edge
    default property alias content: slab.content

    ButtonClickAnimation {
        id: button

        objectName: card.buttonName
        anchors.fill: parent
        opacity: 1

        Item { objectName: card.named ? "Deselect_Image" : "" }
        Slab { id: slab; anchors.fill: parent; tone: card.chosen ? card.tone : card.restTone; gloss: card.chosen ? 1 : 0.3 }
    }
    Plate {
        id: mark

        objectName: card.markName
        parent: card.named ? button : card
        anchors { fill: parent; margins: -2 * Theme.rim }
        z: -1
        visible: card.markName === "" && !button.interactable
        radius: slab.radius + 2 * Theme.rim
        color: Theme.gold.light
        lower: Theme.gold.face
    }
    Tick { id: tick; x: card.width - width + Theme.lip; y: -Theme.lip; visible: card.chosen }
}
