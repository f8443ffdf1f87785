import QtQuick
import Tavolux

// The daily chest: closed over its countdown or its button, or open in a glow.
Popup {
    id: popup

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_DailyBonus"
    closeName: "Close_Button"
    boxHeight: claim.y + claim.height + padding + Theme.lip

    Sprite { anchors.centerIn: chest; width: 320; art: "glow.svg"; resolution: 0.5; opacity: Theme.dimmedOpacity }
    Sprite { objectName: "Highlighter_Image"; anchors.centerIn: chest; width: 360; art: "rays.svg"; resolution: 0.5; visible: false }
    Item {
        id: chest

        objectName: "MagicChest_Parent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: popup.contentTop
        width: 230
        height: width

        Sprite { objectName: "MagicChest_Off_Image"; width: chest.width; art: "rewards/chest-shut.svg" }
        Sprite { objectName: "MagicChest_On_Image"; width: chest.width; art: "items/chest.svg"; visible: false }
    }
    Row {
        id: amount

        objectName: "Amount_Parant"
        anchors { top: chest.bottom; horizontalCenter: parent.horizontalCenter }
        z: 1
        spacing: Theme.gap / 2
        visible: false

        Sprite { objectName: "Coin_Image"; art: "items/coin.svg" }
        Label {
            objectName: "TMP_BonusAndRewards_AmountOfCoins"
            width: implicitWidth
            height: Theme.iconSize
            size: Theme.textTitle
            color: Theme.gold.light
            outline: Theme.gold.edge
            shadow: true
        }
    }
    Label {
        objectName: "TMP_BonusAndRewards_Description"
        anchors { top: amount.visible ? amount.bottom : chest.bottom; bottom: claim.top; bottomMargin: Theme.gap }
        x: popup.padding
        width: popup.boxWidth - 2 * x
        color: Theme.cream
    }
    Countdown { objectName: "TimerShow_Parent"; anchors.centerIn: claim; countName: "TMP_BonusAndRewards_TimerCount" }
    Button {
        id: claim

        objectName: "Claim_Button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: chest.y + chest.height + Theme.iconSize + Theme.rowHeight
        label.objectName: "STR_BTN_Claim_Bonus"
    }
}
