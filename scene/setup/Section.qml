import QtQuick
import Tavolux

// A headed row of choices, which share its width as `cardWidth`.
Item {
    property alias caption: heading.objectName
    property int count: 2
    property real cardHeight
    readonly property real cardWidth: (width - (count - 1) * row.spacing) / count
    default property alias content: row.data

    width: parent.width
    height: row.y + cardHeight

    Caption { id: heading; width: parent.width; height: 30; size: Theme.textSmall + 2; color: Theme.gold.light; outline: Theme.ink }
    Row { id: row; y: heading.height + Theme.lip; spacing: Theme.gap }
}
