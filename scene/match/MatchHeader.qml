import QtQuick
import Tavolux

// The match's menus and the player's balances.
Bar {
    height: 62

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap - 1 }
        spacing: Theme.gap

        IconButton { objectName: "Menu_Button"; tone: Theme.blue; icon: "icons/menu.svg" }
        IconButton { objectName: "InfoButton"; icon: "icons/info.svg" }
        Balance { objectName: "Coin_Parent"; icon: "items/coin.svg"; countName: "TMP_GamePlay_Upper_Coin" }
        Balance { objectName: "Diamond_Parent"; icon: "items/diamond.svg"; countName: "TMP_GamePlay_Upper_Diamond" }
    }

    component Balance: BalancePill {
        y: (Theme.iconSize - height) / 2
        width: 166
        baseName: ""
        buttonName: "Plus_Button"
    }
}
