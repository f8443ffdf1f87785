pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Stacks of coins that grow with `fillAmount`, the outer ones last.
Item {
    id: pile

    property real fillAmount
    readonly property real coinWidth: 68
    readonly property real coinThickness: 10

    component CoinStack: Item {
        id: stack

        // From the pile's middle and from its front.
        property real across
        property real depth
        property int tallest
        // The fill above which it appears.
        property real from
        readonly property int coins: Math.ceil(tallest * (pile.fillAmount - from) / (1 - from))

        x: pile.width / 2 + across
        y: pile.height - depth

        Repeater {
            model: stack.tallest

            Sprite {
                required property int index

                x: -width / 2 + Theme.rim * Math.sin(stack.across + index * index)
                y: -height - index * pile.coinThickness
                width: pile.coinWidth
                height: width * 9 / 16
                visible: index < stack.coins
                art: "items/coin-flat.svg"
            }
        }
    }

    height: 150

    Behavior on fillAmount { NumberAnimation { duration: 2 * Theme.quick } }

    Sprite { anchors.centerIn: parent; width: 250; art: "rays.svg"; resolution: 0.5; opacity: 0.5 + pile.fillAmount / 2 }
    Sprite { anchors.centerIn: parent; width: 220; art: "glow.svg"; resolution: 0.5; opacity: 0.6 }
    CoinStack { across: -92; depth: 26; tallest: 6; from: 0.4 }
    CoinStack { across: 94; depth: 26; tallest: 5; from: 0.55 }
    CoinStack { across: -31; depth: 28; tallest: 9; from: -0.6 }
    CoinStack { across: 33; depth: 28; tallest: 8; from: -0.3 }
    CoinStack { across: -126; depth: 6; tallest: 2; from: 0.7 }
    CoinStack { across: 128; depth: 6; tallest: 2; from: 0.85 }
    CoinStack { across: -60; depth: 4; tallest: 4; from: -0.2 }
    CoinStack { across: 62; depth: 4; tallest: 3; from: -0.1 }
    Sprite { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 72; art: "items/coin.svg" }
    Sprite { x: pile.width / 2 + 66; y: 20; width: 30; art: "sparkle.svg" }
    Sprite { x: pile.width / 2 - 104; y: 34; width: 22; art: "sparkle.svg" }
}
