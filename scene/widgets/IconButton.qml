import Tavolux

// A square button that shows only its icon.
Button {
    width: Theme.iconSize
    height: width
    radius: width * 0.32
    tone: Theme.violet
}
