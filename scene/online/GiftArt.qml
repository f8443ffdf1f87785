import Tavolux

// A gift's picture.
Sprite {
    property int giftId
    readonly property var arts: ["gifts/rose", "gifts/cake", "gifts/coffee", "items/trophy", "gifts/tomato", "gifts/balloon",
                                 "gifts/teddy", "gifts/rocket"]

    art: arts[giftId] + ".svg"
}
