pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The burst of light and confetti that greets a token at home.
Item {
    id: effect

    property int colorId
    property real progress
    readonly property int pieces: 30
    readonly property real spread: 1 - Math.pow(1 - progress, 4)
    readonly property var tones: [Theme.seats[colorId], Theme.gold, Theme.seats[colorId], Theme.pink]

    opacity: Math.min(1, 3 * (1 - progress))

    NumberAnimation on progress { from: 0; to: 1; duration: 1400 }

    Sprite { anchors.centerIn: parent; width: 240; scale: effect.spread; rotation: 60 * effect.progress; art: "rays.svg"; resolution: 0.5 }
    Rectangle {
        anchors.centerIn: parent
        width: 200 * effect.spread
        height: width
        radius: width / 2
        opacity: 1 - effect.spread
        color: Theme.clear
        border { color: Theme.gold.face; width: Theme.gap }
    }
    Repeater {
        model: effect.pieces

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / effect.pieces
            readonly property real reach: (60 + 17 * (index * 3 % 5)) * effect.spread
            readonly property Tone tone: effect.tones[index % effect.tones.length]

            x: Math.cos(angle) * reach - width / 2
            y: Math.sin(angle) * reach - height / 2 + 50 * effect.progress * effect.progress
            width: index % 3 ? 14 : height
            height: 9
            radius: index % 3 ? Theme.rim : height / 2
            rotation: 47 * index + (index % 2 ? 540 : -540) * effect.progress
            antialiasing: true
            color: tone.face
            border { color: Theme.white; width: 1 }
        }
    }
}
