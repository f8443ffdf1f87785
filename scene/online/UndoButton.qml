import QtQuick
import Tavolux

// Buys a new roll. Game code fills it while the last one can still be taken back.
IconButton {
    id: button

    tone: fill.fillAmount > 0 ? Theme.yellow : Theme.violet

    Sprite {
        anchors.centerIn: parent
        z: -1
        width: 3 * button.width
        visible: fill.fillAmount > 0
        rotation: 90 * fill.fillAmount
        art: "rays.svg"
        resolution: 0.5
    }
    FillImage {
        id: fill

        objectName: "Fill_Image"
        anchors { fill: parent; margins: Theme.rim; bottomMargin: Theme.rim + button.lip }
        radius: button.radius - Theme.rim
        method: FillImage.Radial
        fillAmount: 0
        art: "match/undo-fill.svg"
    }
    Sprite { anchors.centerIn: fill; width: Math.round(button.width * 0.56); art: "icons/undo.svg" }
    Well {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -Theme.lip }
        width: button.width + Theme.lip
        height: 22
        radius: height / 2
        rimColor: button.tone.face
        rimLower: button.tone.lip

        Sprite { id: gem; x: Theme.rim; anchors.verticalCenter: parent.verticalCenter; width: 18; art: "items/diamond.svg" }
        Label {
            objectName: "Fee_Text"
            anchors { left: gem.right; right: parent.right; rightMargin: Theme.lip }
            height: parent.height
            size: Theme.textTiny
        }
    }
}
