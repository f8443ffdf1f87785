import QtQuick
import Tavolux

// The dice skins, and tabs for the kinds of goods to come.
ShopScreen {
    id: screen

    component Page: Item {
        anchors { fill: parent; topMargin: Theme.controlHeight + Theme.margin }
    }

    titleKey: "TMP_MainMenu_Inventory"

    Item {
        objectName: "PNL_Inner"
        x: (screen.width - width) / 2
        y: screen.contentTop
        width: Theme.contentWidth
        height: screen.height - y

        Item {
            objectName: "BG"
            anchors.fill: parent

            Tabs {
                objectName: "Button_Parent"
                width: parent.width

                TabButton { objectName: "BTN_Dice"; caption: "TMP_Inventory_Dice" }
                TabButton { objectName: "BTN_Frame"; caption: "TMP_Inventory_Frames" }
                TabButton { objectName: "BTN_Token"; caption: "TMP_Inventory_Tokens" }
            }
            Page {
                ScrollView { objectName: "SCR_Dice"; anchors.fill: parent; columns: 3; spacing: Theme.gap }
                Notice { objectName: "SCR_Frame"; art: "items/avatar.svg"; caption: "STR_MSG_Coming_Soon" }
                Notice { objectName: "SCR_Token"; art: "items/pawn-red.svg"; caption: "STR_MSG_Coming_Soon" }
            }
        }
    }
    Item {
        objectName: "IMG_Bcak_Progress"
        anchors.fill: parent

        Spinner { objectName: "IMG_Progress"; anchors.centerIn: parent }
    }
}
