pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The game's name in a burst of light.
Item {
    id: logo

    height: width * 170 / 400

    Sprite { anchors.centerIn: parent; width: logo.width * 1.5; art: "rays.svg"; resolution: 0.5; opacity: 0.45 }
    Sprite { anchors.centerIn: parent; width: logo.width * 1.1; art: "glow.svg"; resolution: 0.5; opacity: 0.2 }
    Sprite { anchors.fill: parent; art: "logo.svg" }
    Repeater {
        model: [Qt.vector3d(0.12, -0.2, 0.07), Qt.vector3d(0.84, -0.3, 0.09), Qt.vector3d(0.74, 1.12, 0.06),
                Qt.vector3d(0.22, 1.2, 0.045)]

        Sprite {
            // Place and size, as fractions of the logo.
            required property vector3d modelData

            x: logo.width * modelData.x
            y: logo.height * modelData.y
            width: logo.width * modelData.z
            art: "sparkle.svg"
        }
    }
}
