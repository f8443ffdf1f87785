import QtQuick
import Tavolux

// Holds the banners, which slide between its two markers. It takes no taps itself.
Item {
    id: panel

    property real safeTop

    Item { objectName: "Up"; x: panel.width / 2; y: -3.5 * Theme.rowHeight }
    Item { objectName: "Down"; x: panel.width / 2; y: panel.safeTop + Theme.lip }
}
