pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// What a player says, over his nest. The item itself is the tip of the tail, from which the cloud grows.
Item {
    id: cloud

    property bool atRight
    property bool atTop
    property Tone tone
    readonly property real tail: Theme.gap

    visible: false

    Tail { width: 2 * cloud.tail; color: cloud.tone.lip }
    Plate {
        id: body

        x: cloud.atRight ? Theme.iconSize - Theme.gap - width : Theme.gap - Theme.iconSize
        y: cloud.atTop ? cloud.tail : -cloud.tail - height
        width: Math.max(Theme.rowHeight, (words.visible ? words.width : face.width) + 2 * Theme.gap)
        height: (words.visible ? words.height : face.height) + 2 * Theme.gap
        radius: Theme.radiusMedium + Theme.rim
        color: Theme.white
        rim: Theme.rim + 1
        rimColor: cloud.tone.lip

        SoftShadow { z: -1; radius: body.radius }
    }
    Tail { width: 2 * (cloud.tail - body.rim); color: body.color }
    Label {
        id: words

        objectName: "TMP_GamePlay_Player_Cloud_Msg"
        anchors.centerIn: body
        width: Math.min(implicitWidth, 148)
        height: Math.min(implicitHeight, 110)
        size: Theme.textSmall + Theme.rim
        color: Theme.ink
    }
    Emoji { id: face; objectName: "Emoji_Image"; anchors.centerIn: body; width: 76; height: width }

    component Tail: Rectangle {
        x: -width / 2
        y: (cloud.atTop ? 1 : -1) * (cloud.tail + body.rim) - height / 2
        height: width
        radius: width / 8
        rotation: 45
        antialiasing: true
    }
}
