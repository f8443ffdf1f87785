import Tavolux

// A playing piece as an illustration.
Sprite {
    property int colorId

    art: "items/pawn-" + ["red", "green", "yellow", "blue"][colorId] + ".svg"
}
