import QtQuick
import Tavolux

// The player's picture, name and balances. The notch fit grows "BG" upwards, so its content keeps to the bottom.
Item {
    id: header

    height: 84

    Bar {
        objectName: "BG"
        width: header.width
        height: header.height

        Item {
            objectName: "OBJ_HeaderParent"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth + Theme.gap
            height: header.height

            Avatar { id: avatar; y: Theme.lip; width: 68; tappable: true }
            Item {
                objectName: "Parent"
                anchors { left: avatar.right; right: settings.left; margins: Theme.gap }
                height: parent.height

                Label {
                    objectName: "TMP_MainMenu_UserName_Text"
                    y: Theme.lip
                    width: parent.width
                    height: Theme.textLarge
                    alignment: Qt.AlignLeft
                    outline: Theme.ink
                }
                BalancePill {
                    id: coins

                    objectName: "CoinParent"
                    y: 35
                    width: (parent.width - Theme.gap) / 2
                    icon: "items/coin.svg"
                    iconName: "Coin_Image"
                    countName: "TMP_MainMenu_Coin_Count"
                    buttonName: "Coin_Button"
                }
                BalancePill {
                    objectName: "DiamondParent"
                    anchors { right: parent.right; top: coins.top }
                    width: coins.width
                    icon: "items/diamond.svg"
                    iconName: "Diamond_Image"
                    countName: "TMP_MainMenu_Diamond_Count"
                    buttonName: "Diamond_Button"
                }
            }
            IconButton {
                id: settings

                objectName: "Settings_Button"
                anchors { right: parent.right; verticalCenter: avatar.verticalCenter }
                width: Theme.controlHeight
                tone: Theme.blue
                icon: "icons/settings.svg"
            }
        }
    }
}
