import QtQuick
import Tavolux

// Points to the left, or when `mirrored` to the right, at what wants the player's attention.
Item {
    id: arrow

    property bool mirrored

    width: Theme.iconSize
    height: width
    visible: false
    transform: Scale { origin.x: arrow.width / 2; xScale: arrow.mirrored ? -1 : 1 }

    Sprite {
        objectName: "Indicator_Image"
        width: arrow.width
        art: "match/turn-arrow.svg"

        SequentialAnimation on x {
            // Behind a screen that fills the window it waits until it shows again.
            running: arrow.visible && !(Viewport.shownCovers > 0 && Viewport.hides(arrow))
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: Theme.gap; duration: Theme.bob; easing.type: Easing.OutQuad }
            NumberAnimation { from: Theme.gap; to: 0; duration: Theme.bob; easing.type: Easing.InQuad }
        }
    }
}
