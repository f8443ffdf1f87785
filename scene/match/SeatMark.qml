import Tavolux

// The shape that tells a colour apart without its hue.
Sprite {
    property int colorId

    art: `match/mark-${["heart", "triangle", "diamond", "cross"][colorId]}.svg`
}
