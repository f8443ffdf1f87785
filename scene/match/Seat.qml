import QtQuick
import Tavolux

Item {
    property int colorId
    visible: false
    Item { objectName: "Tokens" }
    Dice { objectName: "Dice"; y: 260 }
    Item {
        objectName: "Profile"
        Item {
            objectName: "Profile_Parent"
            TapArea { objectName: "ProfileBack_Button"; Sprite { objectName: "ProfileRawImage" } }
        }
        Label { objectName: "TMP_GamePlay_Player_PlayerNameOffline_Text" }
        Item { objectName: "Arrow_Turn_Indicator" }
        Item {
            objectName: "WinLeftTag"
            Label { objectName: "TMP_Heading_GamePlay_Player_ImageTagWin" }
            Label { objectName: "TMP_Heading_GamePlay_Player_ImageTagLeft" }
        }
    }
    Item { objectName: "Win_Overlay" }
    Item { objectName: "Left_Overlay" }
    Item { objectName: "Bonus_Image"; property int steps }
}
