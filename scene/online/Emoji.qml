pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// An animated emoji. Its pose depends on `frame` alone, and frame 0 serves as a still.
Item {
    id: emoji

    property int emojiId
    property int frame

    readonly property int frameCount: 50

    // The head comes first and carries the other layers, which follow from back to front. Lengths are in the art's units.
    // The tracks x, y, turn, zoom, stretch and fade list evenly spaced poses, played round `beats` times about `pivot`.
    readonly property var faces: [[
        { art: "face", beats: 2, turn: [0, -13, -9, -13, 0, 13, 9, 13], y: [0, -6, 1, -6] },
        { art: "laugh-eyes", beats: 8, y: [0, -2] },
        { art: "laugh-mouth", beats: 8, pivot: [64, 72], stretch: [1, 0.7] },
        { art: "laugh-tears", beats: 4, pivot: [64, 56], zoom: [1, 1.15, 1.3, 0.85], fade: [1, 1, 0, 0] }
    ], [
        { art: "face", turn: [0, 10, 0, -10], x: [0, 4, 0, -4] },
        { art: "love-smile" },
        { art: "love-eyes", beats: 3, pivot: [64, 57], zoom: [1, 1.25, 1.05, 1.2, 1, 1] },
        { art: "love-hearts", beats: 2, y: [0, -8, -16, 16, 8], fade: [1, 1, 0, 0, 1] }
    ], [
        { art: "face", turn: [0, -8, -8, 0, 7, 0, 7, 0], y: [0, 0, 0, 0, 5, -2, 5, -2] },
        { art: "cool-smirk" },
        { art: "cool-shades", y: [0, -30, -30, 0, 0, 0, 0, 0], turn: [0, -3, -3, 0, 0, 0, 0, 0] },
        { art: "cool-glint", pivot: [105, 41], zoom: [0.7, 0, 0, 0, 1.4, 0.6, 1.2, 0.7], turn: [0, 0, 0, -90, 0, 45, 90, 45] }
    ], [
        { art: "face", pivot: [64, 118], stretch: [1, 0.82, 1.16, 1.06, 1.12, 1.08, 1.1, 1] },
        { art: "wow-eyes", pivot: [64, 57], zoom: [1, 0.85, 1.35, 1.2, 1.3, 1.2, 1.25, 1] },
        { art: "wow-brows", y: [0, 4, -8, -5, -7, -5, -6, 0] },
        { art: "wow-mouth", pivot: [64, 86], zoom: [1, 0.4, 1.4, 1.3, 1.4, 1.3, 1.2, 1] },
        { art: "wow-burst", zoom: [1, 0.8, 1.12, 1, 1.12, 1, 1.08, 1], fade: [1, 0, 1, 1, 1, 1, 1, 1] }
    ], [
        { art: "face", beats: 2, y: [0, -5, -2, -7, 4, 5], turn: [0, -3, 2, -3, 3, 0] },
        { art: "cry-eyes" },
        { art: "cry-ripples", beats: 5, y: [0, 12, 24, 0], fade: [1, 1, 0, 0] },
        { art: "cry-mouth", beats: 6, pivot: [64, 80], stretch: [1, 1.25] },
        { art: "cry-tears", beats: 4, zoom: [1, 1.15, 1.25, 0.8], y: [0, 5, 20, 0], fade: [1, 1, 0, 0] }
    ], [
        { art: "face-red", beats: 2, zoom: [1, 0.94, 1.04, 1.1, 1.12, 1.12, 1.1, 1.04], x: [0, 0, 0, 0, 4, -4, 4, -4, 4, -4, 3, -2] },
        { art: "angry-eyes", beats: 2, y: [0, 4, 4] },
        { art: "angry-teeth", beats: 8, x: [0, 2, -2] },
        { art: "angry-steam", beats: 2, zoom: [1, 0.8, 0.85, 1.1, 1.2, 1.1], fade: [1, 0, 0.6, 1, 1, 1] }
    ], [
        { art: "face", turn: [0, -9, -9, 7, 7] },
        { art: "think-face" },
        { art: "think-pupils", x: [0, -6, -6, 1, 1] },
        { art: "think-hand", beats: 4, pivot: [36, 112], turn: [0, 7] },
        { art: "think-mark", pivot: [111, 38], zoom: [1, 0, 0, 1.3, 1, 1.1], turn: [0, 0, -30, 14, -10, 8] }
    ], [
        { art: "face", pivot: [64, 100], turn: [0, 5, 11, 15, -4], stretch: [1, 1.05, 1, 0.94, 1.02] },
        { art: "sleepy-eyes", y: [0, 1, 3, 5, -2] },
        { art: "sleepy-mouth", beats: 2, pivot: [62, 92], zoom: [1, 1.3, 0.6] },
        { art: "sleepy-bubble", beats: 2, pivot: [66, 77], zoom: [0.8, 0.3, 1.4] },
        { art: "sleepy-snores", beats: 2, x: [0, 3, 6, -8, -4], y: [0, -6, -12, 12, 6], fade: [1, 1, 0, 0, 1] }
    ]]
    readonly property var layers: faces[emojiId] ?? []

    component Part: Sprite {
        id: part

        property var motion: ({})
        property real progress

        readonly property real unit: width / 128
        readonly property var pivot: motion.pivot ?? [64, 66]

        function pose(track: var, rest: real): real {
            if (!track)
                return rest;
            const place = progress * (motion.beats ?? 1) * track.length;
            const index = Math.floor(place);
            const from = track[index % track.length];
            const to = track[(index + 1) % track.length];
            return from + (to - from) * (1 - Math.cos(Math.PI * (place - index))) / 2;
        }

        art: motion.art ? "emoji/" + motion.art + ".svg" : ""
        opacity: pose(motion.fade, 1)
        transform: [
            Scale {
                origin: Qt.vector3d(part.pivot[0] * part.unit, part.pivot[1] * part.unit, 0)
                xScale: part.pose(part.motion.zoom, 1)
                yScale: xScale * part.pose(part.motion.stretch, 1)
            },
            Rotation {
                origin: Qt.vector3d(part.pivot[0] * part.unit, part.pivot[1] * part.unit, 0)
                angle: part.pose(part.motion.turn, 0)
            },
            Translate { x: part.pose(part.motion.x, 0) * part.unit; y: part.pose(part.motion.y, 0) * part.unit }
        ]
    }

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    Part {
        id: head

        anchors.centerIn: parent
        width: Math.min(emoji.width, emoji.height)
        motion: emoji.layers[0] ?? {}
        progress: emoji.frame / emoji.frameCount

        Repeater {
            model: emoji.layers.slice(1)

            Part {
                required property var modelData

                width: head.width
                motion: modelData
                progress: head.progress
            }
        }
    }
}
