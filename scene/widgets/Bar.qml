import QtQuick
import Tavolux

// The gold-trimmed band of a header or a dock. It runs on past its outer edge, under a notch or a system bar.
Item {
    id: bar

    property bool atTop: true
    readonly property real overhang: 200

    Rectangle {
        y: bar.atTop ? -height : bar.height
        width: bar.width
        height: bar.overhang
        color: Theme.indigo.lip
    }
    Item {
        anchors.fill: parent
        rotation: bar.atTop ? 0 : 180

        Fade { anchors.fill: parent; color: Theme.indigo.lip; lower: Theme.indigo.light }
        Fade {
            y: bar.height
            width: bar.width
            height: Theme.gap
            color: Theme.well
            lower: Qt.alpha(Theme.well, 0)
        }
        Fade {
            anchors.bottom: parent.bottom
            width: bar.width
            height: 2 * Theme.rim
            color: bar.atTop ? Theme.gold.light : Theme.gold.lip
            lower: bar.atTop ? Theme.gold.lip : Theme.gold.light
        }
    }
}
