import QtQuick
import Tavolux

// Congratulates the player on a new skin.
Popup {
    id: popup

    titleName: "TMP_Heading_Inventory_Unlocked"
    closeName: "BTN_Close"
    boxHeight: okay.y + okay.height + padding + Theme.lip

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: popup.contentTop + Theme.gap
        width: 2 * Theme.buttonHeight
        art: "items/inventory.svg"

        Sprite { anchors.centerIn: parent; z: -1; width: 1.6 * picture.width; art: "rays.svg"; resolution: 0.5 }
    }
    Label {
        id: message

        objectName: "TMP_Congratulation"
        x: popup.padding
        y: picture.y + picture.height + Theme.margin
        width: popup.boxWidth - 2 * x
        height: Theme.rowHeight
        color: Theme.cream
    }
    Button {
        id: okay

        objectName: "BTN_Okay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: message.y + message.height + Theme.gap
        caption: "TMP_GameBuddy_Okay_Button"
    }
}
