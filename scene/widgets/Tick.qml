import QtQuick
import Tavolux

// The badge on the chosen one of several.
Slab {
    id: tick

    width: 30
    height: width
    tone: Theme.green
    radius: width / 2
    lip: Theme.rim

    Sprite { anchors.centerIn: parent; width: tick.width * 0.56; art: "icons/check.svg" }
}
