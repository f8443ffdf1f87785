import QtQuick
import Tavolux

// A framed box, "BG", over a dimmed screen. Children go into the box, from `contentTop` down.
Item {
    id: popup

    // Node names, picked by the panel. Without a name there is no title or close button.
    property string backdropName
    property string titleName
    property string closeName
    property string ribbonName: "Title"
    // False for a title that game code sets.
    property bool titleLocalized: true
    property alias titleTone: ribbon.tone
    readonly property Label title: ribbon.label
    property real boxWidth: Theme.popupWidth
    property real boxHeight: 320
    readonly property real contentTop: titleName ? 62 : padding
    readonly property real padding: 28
    default property alias content: box.data

    anchors.fill: parent

    Dimmer { objectName: popup.backdropName }
    Item {
        id: box

        objectName: "BG"
        x: Math.round((popup.width - width) / 2)
        y: Math.round((popup.height - height) / 2)
        width: popup.boxWidth
        height: popup.boxHeight

        TapArea { anchors.fill: parent }
        Frame { anchors.fill: parent }
        Ribbon {
            id: ribbon

            objectName: popup.titleName ? popup.ribbonName : ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height * 0.42
            width: box.width * 0.64
            visible: popup.titleName !== ""
            label.objectName: popup.titleName
            label.localized: popup.titleName !== "" && popup.titleLocalized
        }
        IconButton {
            objectName: popup.closeName
            x: box.width - width + Theme.gap
            y: -Theme.gap
            z: 1
            width: Theme.controlHeight
            visible: popup.closeName !== ""
            radius: width / 2
            tone: Theme.red
            icon: "icons/close.svg"
        }
    }
}
