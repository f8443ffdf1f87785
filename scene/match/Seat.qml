import QtQuick
import Tavolux

// Everything that belongs to one player, placed from the board's centre.
Item {
    id: seat

    // Counter-clockwise from the bottom left.
    property int corner
    property int colorId
    readonly property point side: Qt.point(corner === 1 || corner === 2 ? 1 : -1, corner < 2 ? 1 : -1)

    anchors.centerIn: parent
    visible: false

    Item { objectName: "Tokens"; z: 1 }
    Dice {
        id: dice

        objectName: "Dice"
        x: profile.trayCentre.x - width / 2
        y: profile.trayCentre.y - height / 2
        z: 1
    }
    SeatProfile {
        id: profile

        objectName: "Profile"
        x: seat.side.x * 133 - width / 2
        y: seat.side.y * 286 - height / 2
        colorId: seat.colorId
        atRight: seat.side.x > 0
        atTop: seat.side.y < 0
        trayEmpty: !dice.visible
    }
    NestCover {
        objectName: "Win_Overlay"
        side: seat.side
        color: profile.tone.lip
        lower: profile.tone.edge

        Sprite { anchors.centerIn: parent; width: parent.width; art: "rays.svg"; resolution: 0.5 }
        Sprite { anchors.centerIn: parent; width: parent.width - Theme.gap; art: "match/crown.svg" }
    }
    NestCover {
        objectName: "Left_Overlay"
        side: seat.side
        color: Qt.alpha(Theme.grey.edge, 0.85)
        lower: Qt.alpha(Theme.ink, 0.9)

        Sprite { anchors.centerIn: parent; width: Theme.rowHeight; opacity: Theme.dimmedOpacity; art: "icons/exit.svg" }
    }
    Sprite {
        id: reward

        property int steps: 10

        objectName: "Bonus_Image"
        x: seat.side.x * 92 - width / 2
        y: seat.side.y * 220 - height / 2
        z: 1
        width: 66
        visible: false
        art: "match/reward.svg"

        Plate {
            readonly property Tone tone: reward.steps > 10 ? Theme.pink : Theme.violet

            anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gap - 1; bottomMargin: Theme.gap + 1 }
            radius: width / 2
            color: tone.face
            lower: tone.lip

            Label { anchors { fill: parent; margins: -Theme.rim } text: "+" + reward.steps; outline: Theme.ink }
        }
        NumberAnimation on scale { running: reward.visible; from: 0; to: 1; duration: Theme.bob; easing.type: Easing.OutBack }
    }
    SpeechCloud {
        objectName: "Cloud"
        x: seat.side.x * 196
        y: seat.side.y * 252
        z: 2
        atRight: profile.atRight
        atTop: profile.atTop
        tone: profile.tone
    }

    component NestCover: Plate {
        property point side
        readonly property real reach: 1.758 * Theme.boardUnit

        x: side.x * reach - width / 2
        y: side.y * reach - height / 2
        width: 1.86 * Theme.boardUnit
        height: width
        visible: false
        radius: Theme.gap
    }
}
