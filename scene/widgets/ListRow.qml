import QtQuick
import Tavolux

// One entry of a list, as wide as the list. Children lie on its face.
Slab {
    width: parent ? parent.width : 0
    height: Theme.rowHeight
    tone: Theme.violet
    lip: 2 * Theme.rim
    gloss: 0.3
}
