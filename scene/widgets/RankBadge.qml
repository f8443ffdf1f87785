import QtQuick
import Tavolux

// A place in a ranking: on a medal for the first three, else in a hollow.
Item {
    id: badge

    property int rank
    property bool medals: true
    readonly property alias label: digits
    readonly property string metal: (medals && ["gold", "silver", "bronze"][rank - 1]) || ""

    width: Theme.controlHeight
    height: width

    Well {
        anchors { fill: parent; margins: Theme.gap / 2 }
        visible: !badge.metal
        radius: width / 2
    }
    Sprite { width: badge.width; art: badge.metal ? `results/medal-${badge.metal}.svg` : "" }
    Label {
        id: digits

        anchors { centerIn: parent; verticalCenterOffset: badge.metal ? Theme.lip : 0 }
        width: badge.width - Theme.margin
        height: size + Theme.gap
        text: badge.rank
        outline: Theme.ink
    }
}
