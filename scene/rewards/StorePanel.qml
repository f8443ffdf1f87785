import QtQuick
import Tavolux

// The packs of coins above the packs of diamonds.
ShopScreen {
    id: store

    component Shelf: Column {
        property alias tone: banner.tone
        property string titleKey

        width: Theme.contentWidth
        topPadding: Theme.gap
        spacing: Theme.gap

        Ribbon {
            id: banner

            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.buttonHeight
            label.objectName: parent.titleKey
            label.localized: true
        }
        Grid {
            objectName: "PNL_Content"
            columns: 3
            spacing: Theme.gap
        }
    }

    titleKey: "TMP_MainMenu_Store"

    ScrollView {
        objectName: "SCV_StoreProductView"
        x: (store.width - width) / 2
        y: store.headerHeight
        width: Theme.contentWidth
        height: store.height - y
        spacing: Theme.gap

        Shelf { objectName: "PNL_Main_Coin"; tone: Theme.pink; titleKey: "TMP_Profile_Coins" }
        Shelf { objectName: "PNL_Main_Diamond"; tone: Theme.blue; titleKey: "TMP_Profile_Diamonds" }
        Button {
            objectName: "Restore_Button"
            width: Theme.contentWidth
            height: Theme.controlHeight
            tone: Theme.violet
            caption: "TMP_Store_Restore_Button"
        }
    }
}
