import Tavolux

// A coin or a diamond on its way to a balance; game code picks the art and moves it.
Sprite {
    width: 64
}
