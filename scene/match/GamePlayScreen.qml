import QtQuick
import Tavolux

Item {
    Item {
        objectName: "Board_Parent"
        property real unit: 85
        anchors.centerIn: parent
        Item { objectName: "Board"; property int colorId }
        Item { objectName: "Tiles" }
        Seat { objectName: "Player_0" }
        Seat { objectName: "Player_1" }
        Seat { objectName: "Player_2" }
        Seat { objectName: "Player_3" }
        Item { objectName: "Effects" }
        Item {
            objectName: "CanvasWorldSpace"
            property real unit: 1
            z: 200
            Item { objectName: "CenterTextParentImage"; Label { objectName: "TMP_GamePlay_Center_Info_Text" } }
            Item {
                objectName: "DiceOption"
                property int colorId
                TapArea { objectName: "Btn_OffPanel"; x: -240; y: -300; width: 480; height: 600 }
                Item {
                    objectName: "Panel"; width: 124; height: 60
                    Item { objectName: "Arrow" }
                    Button { objectName: "Dice_One"; width: 60; label.objectName: "Text" }
                    Button { objectName: "Dice_Two"; x: 64; width: 60; label.objectName: "Text" }
                }
            }
        }
    }
    Item {
        objectName: "Game_Play_Canvas"
        Item {
            objectName: "UpperPanel"
            IconButton { objectName: "Menu_Button" }
            IconButton { objectName: "InfoButton"; x: 60 }
        }
        IconButton { objectName: "SettingButton"; x: 120 }
        IconButton { objectName: "Booster_Button"; x: 180 }
        Item { objectName: "TitalImage"; Label { objectName: "Text" } }
    }
}
