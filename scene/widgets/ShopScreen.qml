import QtQuick
import Tavolux

// A full screen under a header with a way back, a title and the balances. Children go into "BG", from
// `contentTop` down.
Item {
    id: screen

    property string titleKey
    readonly property real headerHeight: 76
    readonly property real contentTop: headerHeight + Theme.gap
    default property alias content: body.data

    component Balance: BalancePill {
        anchors.verticalCenter: parent.verticalCenter
        width: 112
    }

    anchors.fill: parent
    Component.onCompleted: Viewport.addCover(screen)

    Backdrop {}
    TapArea { anchors.fill: parent }
    Item {
        id: body

        objectName: "BG"
        width: screen.width
        height: screen.height

        // The notch fit grows it upwards, so its content keeps to the bottom.
        Bar {
            objectName: "IMG_Header"
            z: 1
            width: screen.width
            height: screen.headerHeight

            Item {
                objectName: "OBJ_SafeParent"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: Theme.contentWidth + Theme.gap
                height: screen.headerHeight

                Item {
                    objectName: "Parent"
                    anchors.fill: parent

                    IconButton {
                        id: back

                        objectName: "Close_Button"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.controlHeight
                        tone: Theme.blue
                        icon: "icons/back.svg"
                    }
                    Caption {
                        objectName: screen.titleKey
                        anchors { left: back.right; right: coins.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                        height: Theme.iconSize
                        size: Theme.textTitle
                        outline: Theme.ink
                    }
                    Balance {
                        id: coins

                        objectName: "CoinParent"
                        anchors { right: diamonds.left; rightMargin: Theme.gap }
                        icon: "items/coin.svg"
                        iconName: "IMG_Coin"
                        countName: "TXT_Coin"
                    }
                    Balance {
                        id: diamonds

                        objectName: "DiamondParent"
                        anchors.right: parent.right
                        icon: "items/diamond.svg"
                        iconName: "IMG_Diamond"
                        countName: "TXT_Diamond"
                    }
                }
            }
        }
    }
}
