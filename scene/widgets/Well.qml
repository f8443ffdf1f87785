import QtQuick
import Tavolux

// A dark hollow that holds a value, a field or a list.
Plate {
    radius: Theme.radiusMedium
    color: Theme.indigo.edge
    lower: Theme.indigo.lip
    rim: Theme.rim
    rimColor: Theme.well
    rimLower: Theme.hairline
}
