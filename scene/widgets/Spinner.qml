import QtQuick
import Tavolux

// The waiting wheel; game code turns it.
Sprite {
    width: 72
    art: "spinner.svg"
}
