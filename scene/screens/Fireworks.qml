import QtQuick
import Tavolux

// Rockets that climb and burst near the screen's edges. Each is two pictures, so it is cheap without a GPU.
Item {
    id: sky

    component Rocket: Item {
        id: rocket

        property alias burst: stars.art
        // How long each flight waits, in milliseconds. They differ so that the pattern does not repeat.
        property int fuse
        // Both from 0 to 1.
        property real climb
        property real spread

        Sprite {
            x: -width / 2
            y: (1 - rocket.climb) * 2 * stars.height - height / 2
            width: Theme.textTitle
            visible: rocket.climb > 0 && rocket.climb < 1
            art: "sparkle.svg"
        }
        Sprite {
            id: stars

            x: -width / 2
            y: rocket.spread * Theme.margin - height / 2
            width: Theme.buttonWidth
            scale: rocket.spread
            opacity: Math.min(1, 6 * (1 - rocket.spread))
        }
        SequentialAnimation {
            running: rocket.visible
            loops: Animation.Infinite

            PauseAnimation { duration: rocket.fuse }
            NumberAnimation { target: rocket; property: "climb"; from: 0; to: 1; duration: 450; easing.type: Easing.OutQuad }
            NumberAnimation { target: rocket; property: "spread"; from: 0; to: 1; duration: 1500; easing.type: Easing.OutCubic }
        }
    }

    Item {
        objectName: "Roket"

        Rocket { x: sky.width * 0.17; y: sky.height * 0.13; burst: "results/burst-gold.svg" }
        Rocket { x: sky.width * 0.84; y: sky.height * 0.11; burst: "results/burst-blue.svg"; fuse: 350 }
        Rocket { x: sky.width * 0.16; y: sky.height * 0.33; burst: "results/burst-pink.svg"; fuse: 750 }
        Rocket { x: sky.width * 0.85; y: sky.height * 0.31; burst: "results/burst-gold.svg"; fuse: 1100 }
    }
}
