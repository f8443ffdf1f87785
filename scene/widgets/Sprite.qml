import QtQuick
import Tavolux

// A drawing, rasterised at the size it has on the screen. An empty `art` shows nothing.
ArtImage {
    width: Theme.iconSize
    height: width
}
