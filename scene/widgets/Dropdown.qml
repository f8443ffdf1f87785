import QtQuick
import Tavolux

// A card over a dimmed screen. Game code puts "BG", a mere point, beside a button; the card hangs from it,
// within the screen's edges. Children are stacked on it.
Item {
    id: dropdown

    // A node name, for a panel whose child paths go through the list.
    property alias listName: list.objectName
    property real listWidth: Theme.buttonWidth + Theme.margin
    // Stands on the point instead, for a button at the bottom of the screen.
    property bool upward
    default property alias content: list.data

    anchors.fill: parent

    Dimmer { objectName: "EmptyBack_Button" }
    Item {
        id: pivot

        objectName: "BG"

        Slab {
            x: Math.max(Theme.gap - pivot.x, Math.min(-width / 2, dropdown.width - pivot.x - width - Theme.gap))
            y: dropdown.upward ? -height : Theme.gap
            width: list.width + 2 * (Theme.gap + Theme.rim)
            height: list.height + 2 * (Theme.gap + Theme.rim) + lip
            radius: Theme.radiusLarge
            gloss: 0

            TapArea { anchors.fill: parent }
            Column {
                id: list

                anchors.centerIn: parent
                width: dropdown.listWidth
                spacing: Theme.gap - Theme.rim
            }
        }
    }
}
