import Tavolux

// The masonry under two tokens that block a square.
Sprite {
    // On a column square, which lies across a vertical arm.
    property bool vertical

    width: 58
    height: 33
    rotation: vertical ? 0 : 90
    art: "match/wall.svg"
}
