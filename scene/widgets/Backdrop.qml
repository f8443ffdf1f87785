import QtQuick
import Tavolux

// The indigo wall behind every screen.
Sprite {
    width: parent.width
    height: parent.height
    art: "backdrop.svg"
    fillMode: ArtImage.Crop
}
