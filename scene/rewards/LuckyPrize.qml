import QtQuick
import Tavolux

// A face of the lucky die over what it pays.
Item {
    id: prize

    width: 136
    height: 106

    Item {
        objectName: "PopUpImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap - Theme.rim
        width: face.width
        height: face.height

        DieFace { id: face; objectName: "IMG_Dice" }
    }
    Label {
        objectName: "TMP_LuckyDice_RewardPanel_Popup_CoinValue"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        x: (prize.width - width + icon.width) / 2
        width: implicitWidth + Theme.lip
        height: icon.height
        size: Theme.textLarge
        outline: Theme.ink
        shadow: true

        Sprite { id: icon; objectName: "IMG_Icon"; x: -width; width: 32 }
    }
}
