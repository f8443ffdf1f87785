import QtQuick
import Tavolux

// A card, "BG", that hangs `drop` below the line on which game code places it.
Item {
    id: banner

    property real drop
    property alias cardHeight: card.height
    property alias art: picture.art
    // Where the words begin, beside the picture.
    readonly property real indent: picture.x + picture.width + Theme.gap - Theme.rim
    default property alias content: card.content

    Slab {
        id: card

        objectName: "BG"
        x: -width / 2
        y: banner.drop
        width: Theme.contentWidth + Theme.gap
        tone: Theme.paper
        radius: Theme.radiusMedium + Theme.lip
        lip: 2 * Theme.rim

        TapArea { anchors.fill: parent }
        Sprite { id: picture; x: Theme.gap; y: Theme.lip; width: Theme.controlHeight }
    }
}
