import QtQuick
import Tavolux

// A reward that has just arrived: an open chest, the amount, and the button that flies it to the balance.
Popup {
    id: popup

    titleName: "TMP_Heading_Purchase_Message"
    titleLocalized: false
    boxWidth: Theme.popupWidth - Theme.margin
    boxHeight: 480

    Sprite { anchors.centerIn: chest; width: 300; art: "glow.svg"; resolution: 0.5 }
    Sprite { objectName: "Highlighter_Image"; x: (popup.boxWidth - width) / 2; width: 290; art: "rays.svg"; resolution: 0.5 }
    Item {
        id: chest

        objectName: "MagicChest_Parent"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 92
        width: 176
        height: width

        Sprite { objectName: "MagicChest_Off_Image"; width: chest.width; art: "rewards/chest-shut.svg" }
        Sprite { objectName: "MagicChest_On_Image"; width: chest.width; art: "items/chest.svg" }
    }
    Label {
        objectName: "TMP_Purchase_Message_Description"
        x: popup.padding
        anchors { top: chest.bottom; bottom: amount.top; bottomMargin: Theme.rim }
        width: popup.boxWidth - 2 * x
        color: Theme.cream
        outline: Theme.ink
    }
    Well {
        id: amount

        objectName: "Amount_Parant"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: claim.top; bottomMargin: Theme.gap }
        // Its coins fly over everything else.
        z: 1
        width: claim.width
        height: Theme.controlHeight
        radius: height / 2

        Label {
            objectName: "TMP_Purchase_Message_Amount"
            anchors { fill: parent; leftMargin: Theme.iconSize; rightMargin: Theme.gap }
            fontAsset: Theme.titleFont
            size: Theme.textTitle
            color: Theme.gold.light
        }
        Sprite {
            objectName: "Coin_Image"
            anchors.verticalCenter: parent.verticalCenter
            x: -Theme.lip
            width: Theme.buttonHeight
            art: "items/coin.svg"
        }
    }
    Button {
        id: claim

        objectName: "Claim_Button"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: popup.padding }
        caption: "TMP_Reward_Claim_Button"
    }
}
