import QtQuick
import Tavolux

// What a desktop stand-in shows in place of a vendor's own screen. It says that it is a test service and offers
// to continue or cancel. Children go between `bodyTop` and `bodyHeight` below it.
Popup {
    id: sheet

    property real bodyHeight: Theme.controlHeight
    readonly property real bodyTop: notice.y + notice.height + Theme.gap
    readonly property real bodyWidth: boxWidth - 2 * padding
    readonly property alias confirm: confirm
    readonly property alias cancel: cancel

    titleTone: Theme.grey
    boxHeight: confirm.y + confirm.height + padding + Theme.lip

    Slab {
        id: notice

        x: sheet.padding
        y: sheet.contentTop
        width: sheet.bodyWidth
        height: Theme.rowHeight
        tone: Theme.paper
        lip: Theme.lip / 2

        Slab {
            id: badge

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: Theme.iconSize
            height: width
            radius: width / 2
            lip: Theme.lip / 2
            tone: Theme.yellow

            Sprite { anchors.centerIn: parent; width: Theme.textLarge; art: "icons/info.svg" }
        }
        Caption {
            objectName: "TMP_StandIn_Notice"
            anchors { left: badge.right; right: parent.right; margins: Theme.gap }
            height: parent.height
            alignment: Qt.AlignLeft
            size: Theme.textSmall
            color: Theme.ink
        }
    }
    Button {
        id: cancel

        objectName: "Cancel_Button"
        x: sheet.padding
        y: confirm.y
        width: confirm.width
        tone: Theme.red
        caption: "TMP_Globle_Cancel_Button"
    }
    Button {
        id: confirm

        objectName: "Continue_Button"
        anchors.right: notice.right
        y: sheet.bodyTop + sheet.bodyHeight + Theme.margin
        width: (sheet.bodyWidth - Theme.gap) / 2
        caption: "TMP_StandIn_Continue_Button"
    }
}
