import QtQuick
import Tavolux

// The videos watched towards a skin.
Well {
    id: track

    height: Theme.textLarge
    radius: height / 2
    visible: false

    Plate {
        property real fillAmount

        objectName: "IMG_FillBar"
        x: Theme.rim
        y: Theme.rim
        width: Math.max(height, (track.width - 2 * Theme.rim) * fillAmount)
        height: track.height - 2 * Theme.rim
        visible: fillAmount > 0
        radius: height / 2
        color: Theme.green.light
        lower: Theme.green.face
    }
    Label { objectName: "TXT_Point"; anchors.fill: parent; size: Theme.textTiny; outline: Theme.ink }
}
