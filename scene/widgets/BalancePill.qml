import QtQuick
import Tavolux

// An amount of coins or diamonds, with a button that leads to more. The panel names its parts.
ButtonClickAnimation {
    id: pill

    property alias icon: currency.art
    property string baseName: "Img_Base"
    property string iconName
    property string countName
    property string buttonName

    width: 146
    height: 36
    // Until the store is ready. The amount stays readable all the same.
    interactable: false
    opacity: 1

    Well {
        objectName: pill.baseName
        anchors { fill: parent; leftMargin: Theme.gap; topMargin: 1; bottomMargin: 1 }
        radius: Theme.radiusSmall + Theme.rim

        Label {
            objectName: pill.countName
            x: currency.width - Theme.gap
            width: parent.width - x - (plus.visible ? plus.width + Theme.rim : Theme.gap)
            height: parent.height
            text: "0"
        }
        IconButton {
            id: plus

            objectName: pill.buttonName
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: pill.height - Theme.rim
            visible: pill.buttonName !== ""
            interactable: false
            tone: Theme.green
            icon: "icons/plus.svg"
        }
        Sprite {
            id: currency

            objectName: pill.iconName
            anchors.verticalCenter: parent.verticalCenter
            x: -Theme.rim - Theme.gap
            width: pill.height + Theme.lip
        }
    }
}
