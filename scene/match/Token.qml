import QtQuick
import Tavolux

Item {
    TapArea {
        objectName: "Token_Sprites"
        property int colorId
        width: 76; height: 76; tappable: false
        TapArea { objectName: "Ring"; visible: false }
        Item { objectName: "Chip" }
        Item { objectName: "Icon_Plus" }
        Label { objectName: "DiceText" }
    }
}
