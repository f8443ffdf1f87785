pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// What a gift does at its receiver's picture, as `progress` runs from 0 to 1. Lengths are in gift sizes.
Item {
    id: stage

    property int giftId
    property real progress
    // By gift id. A gift with `after` turns into that picture when its spray begins.
    readonly property var acts: [
        { size: 190, motion: sway, spray: drift(["gifts/petal.svg"], 0, 0.7), shines: true },
        { size: 250, motion: hop, spray: burst(confetti, 0.4) },
        { size: 240, motion: sip, spray: drift(["gifts/puff.svg"], 0.9, 0) },
        { size: 260, motion: raise, spray: burst(["gifts/star.svg", "sparkle.svg"], 0.3), shines: true },
        { size: 210, motion: splat, spray: burst(["gifts/drop.svg"], 0.3), after: "gifts/splat.svg" },
        { size: 240, motion: inflate, spray: burst(confetti, 0.6), after: "results/burst-blue.svg" },
        { size: 250, motion: cuddle, spray: drift(["gifts/heart.svg"], 0.8, 0.1) },
        { size: 240, motion: loop, spray: trail(["gifts/puff.svg", "gifts/puff.svg", "gifts/star.svg"]) }
    ]
    readonly property var confetti: ["gifts/streamer-pink.svg", "gifts/star.svg", "gifts/streamer-blue.svg", "gifts/streamer-green.svg"]
    readonly property var act: acts[giftId]
    readonly property var pose: poseAt(progress)
    readonly property bool changed: act.after !== undefined && progress >= act.spray.from
    // Pictures sit in the screen's corners, so everything plays towards the board.
    readonly property point inward: Qt.point(x > 0 ? -1 : 1, y > 0 ? -1 : 1)

    function span(t: real, from: real, to: real): real { return Math.max(0, Math.min(1, (t - from) / (to - from))) }
    function glide(t: real, from: real, to: real): real { return (1 - Math.cos(Math.PI * span(t, from, to))) / 2 }
    function arch(t: real, from: real, to: real): real { return Math.sin(Math.PI * span(t, from, to)) }
    function wave(t: real, cycles: real): real { return Math.sin(2 * Math.PI * cycles * t) }

    // Motions: how the pose at a time differs from standing still.
    function sway(t) { return { turn: 14 * wave(t, 2), scale: 0.8 + 0.3 * glide(t, 0, 0.6) } }
    function hop(t) {
        const height = 0.2 * arch(t, 0.1, 0.3) + 0.4 * arch(t, 0.36, 0.64)
        return { y: -height, stretch: 1 + 0.3 * height - 0.22 * (arch(t, 0.29, 0.37) + arch(t, 0.63, 0.73)) }
    }
    function sip(t) { return { turn: -24 * arch(t, 0.4, 0.8) + 5 * wave(t, 12) * arch(t, 0.05, 0.3), y: -0.12 * arch(t, 0.4, 0.8) } }
    function raise(t) { return { y: -0.15 * glide(t, 0.1, 0.3), scale: 1 + 0.25 * arch(t, 0.2, 0.42), turn: 9 * wave(t, 4) * arch(t, 0.4, 0.9) } }
    function splat(t) {
        if (t < 0.3) return { x: 0.7 * arch(t * t, 0, 0.09), lean: 0, turn: 1200 * t, scale: 0.7 + 0.4 * arch(t, 0, 0.3) }
        return { lean: 0, y: 0.14 * glide(t, 0.4, 1), scale: 1 + 0.3 * arch(t, 0.28, 0.38), stretch: 1 + 0.12 * span(t, 0.4, 1) }
    }
    function inflate(t) {
        if (t >= 0.6) return { scale: 1.2 + span(t, 0.6, 0.8), opacity: 1 - span(t, 0.62, 0.8) }
        return { scale: 0.7 + 0.22 * (glide(t, 0.1, 0.2) + glide(t, 0.27, 0.37) + glide(t, 0.44, 0.54)), turn: 12 * t * wave(t, 9) }
    }
    function cuddle(t) { return { turn: 12 * wave(t, 1.5), stretch: 1 - 0.16 * (arch(t, 0.15, 0.3) + arch(t, 0.45, 0.6)) } }
    // The picture points up and to the right; it stands up, shudders and flies a circle over the board.
    function loop(t) {
        const angle = 2 * Math.PI * glide(t, 0.25, 0.9)
        const nose = inward.y * 90 + 45 - inward.y * angle * 180 / Math.PI
        return { x: 0.85 * (1 - Math.cos(angle)) + 0.02 * wave(t, 30) * arch(t, 0.05, 0.3), y: inward.y * 0.7 * Math.sin(angle),
                 turn: nose * glide(t, 0, 0.12) }
    }

    // Sprays: pieces leave the gift between `from` and `to`, fly `reach` outwards and `rise` up, and sink by `fall`.
    function burst(arts, at) { return { arts, count: 22, from: at, to: at + 0.04, life: 0.36, reach: 1.05, rise: 0.1, fall: 0.4 } }
    function drift(arts, rise, fall) { return { arts, count: 13, from: 0.1, to: 0.6, life: 0.4, reach: 0.7, rise, fall, behind: true } }
    function trail(arts) { return { arts, count: 32, from: 0.12, to: 0.8, life: 0.2, reach: 0.14, rise: 0, fall: 0, behind: true } }

    function poseAt(t) {
        const moved = Object.assign({ x: 0, y: 0, turn: 0, scale: 1, stretch: 1, opacity: 1, lean: 0.3 }, act.motion(t))
        const entered = glide(t, 0, 0.1)
        moved.x = inward.x * act.size * (moved.x + moved.lean * entered)
        moved.y = act.size * (moved.y + inward.y * moved.lean * entered)
        moved.scale *= (0.55 + 0.45 * entered) * (1 - glide(t, 0.9, 1))
        return moved
    }

    Item {
        x: stage.pose.x
        y: stage.pose.y
        scale: stage.pose.scale
        opacity: stage.pose.opacity

        Sprite { anchors.centerIn: parent; width: 1.7 * stage.act.size; rotation: 120 * stage.progress; art: stage.act.shines ? "rays.svg" : ""; resolution: 0.5 }
        Item {
            transform: [
                Rotation { angle: stage.pose.turn },
                Scale { xScale: stage.inward.x / stage.pose.stretch; yScale: stage.pose.stretch }
            ]

            GiftArt { anchors.centerIn: parent; width: stage.act.size; visible: !stage.changed; giftId: stage.giftId }
            Sprite { anchors.centerIn: parent; width: stage.act.size; visible: stage.changed; art: stage.act.after ?? "" }
        }
    }
    Repeater {
        model: stage.act.spray.count

        Sprite {
            required property int index
            readonly property var spray: stage.act.spray
            readonly property real birth: spray.from + (spray.to - spray.from) * index / spray.count
            readonly property var origin: stage.poseAt(birth)
            readonly property real age: stage.span(stage.progress, birth, birth + spray.life)
            // The golden angle scatters any number of pieces evenly.
            readonly property real angle: 2.4 * index
            readonly property real distance: spray.reach * (0.6 + 0.1 * (index * 3 % 5)) * (1 - Math.pow(1 - age, 3))

            x: origin.x + stage.act.size * Math.cos(angle) * distance - width / 2
            y: origin.y + stage.act.size * (Math.sin(angle) * distance - spray.rise * age + spray.fall * age * age) - height / 2
            z: spray.behind ? -1 : 0
            width: stage.act.size * (0.16 + 0.04 * (index % 3))
            visible: age > 0 && age < 1
            scale: Math.min(1, 6 * age)
            opacity: Math.min(1, 3 * (1 - age))
            rotation: 140 * (index % 2 ? 1 : -1) * spray.reach * (age - 0.5)
            art: spray.arts[index % spray.arts.length]
        }
    }
}
