import QtQuick
import Tavolux

Rectangle {
    anchors.fill: parent
    color: Theme.backdrop
    opacity: Viewport.pixelRatio
}
