import QtQuick
import Tavolux

// A picture, rasterised at the size it has on the screen. An empty `art` shows nothing. It holds its
// picture only while it is shown, for a hidden screen would otherwise keep all of its own.
Image {
    property string art

    width: Theme.iconSize
    height: width
    source: visible && width > 0 && height > 0 ? Art.locate(art) : ""
    // The linter wrongly refuses a fractional size here.
    sourceSize: Qt.size(Math.ceil(width * Viewport.pixelRatio), Math.ceil(height * Viewport.pixelRatio)) // qmllint disable
    fillMode: Image.PreserveAspectFit
}
