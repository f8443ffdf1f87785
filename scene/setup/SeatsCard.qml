pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A number of players, shown as their pawns.
ChoiceCard {
    id: card

    property int seats: 2
    property int firstColorId: 0

    buttonName: named ? "Button" : "Players_" + seats

    Row {
        id: pawns

        readonly property real size: Math.min(parent.height - words.height - Theme.lip, card.width * 0.46)

        anchors.horizontalCenter: parent.horizontalCenter
        y: (words.y - size + Theme.lip) / 2
        spacing: Math.min(-0.4 * size, (card.width - card.seats * size) / (card.seats - 1))

        Repeater {
            model: card.seats

            Pawn {
                required property int index

                width: pawns.size
                // Two players sit opposite each other.
                colorId: (card.firstColorId + index * (card.seats === 2 ? 2 : 1)) % 4
            }
        }
    }
    Caption {
        id: words

        objectName: "TMP_SetUp_Players_" + card.seats
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 * Theme.rim }
        height: 26
        size: Theme.textSmall + 2
        outline: card.outline
    }
}
