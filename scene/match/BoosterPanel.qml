pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Chooses low or high dice for the next roll. Game code lights each card's green or red lamp.
Popup {
    id: popup

    component Lamp: Plate {
        property Tone tone
        property alias caption: state.objectName

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: parent.width * 0.6
        height: 32
        radius: height / 2
        color: tone.light
        lower: tone.face
        rim: Theme.rim
        rimColor: tone.edge

        Caption { id: state; anchors { fill: parent; margins: Theme.rim } size: Theme.textSmall; outline: parent.rimColor }
    }
    component Booster: ButtonClickAnimation {
        id: card

        property int lowest
        property alias tone: slab.tone
        property alias caption: title.objectName

        y: hint.y + hint.height + Theme.gap
        width: (hint.width - Theme.gap) / 2
        height: 168

        Slab {
            id: slab

            anchors.fill: parent

            Caption {
                id: title

                y: Theme.lip
                width: parent.width
                height: Theme.iconSize
                size: Theme.textLarge
                outline: slab.tone.edge
                shadow: true
            }
            Row {
                anchors { top: title.bottom; topMargin: Theme.lip; horizontalCenter: parent.horizontalCenter }
                spacing: Theme.lip

                DieFace { value: card.lowest }
                DieFace { value: card.lowest + 1 }
                DieFace { value: card.lowest + 2 }
            }
            Lamp { objectName: "IMG_Green"; tone: Theme.green; caption: "TMP_Booster_On" }
            Lamp { objectName: "IMG_Red"; tone: Theme.red; caption: "TMP_Booster_Off" }
        }
    }

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_Booster"
    closeName: "Close_Button"
    boxHeight: low.y + low.height + padding + Theme.lip

    Caption {
        id: hint

        objectName: "TMP_Booster_Hint"
        x: popup.padding
        y: popup.contentTop - Theme.gap
        width: popup.boxWidth - 2 * x
        height: Theme.iconSize
        color: Theme.cream
    }
    Booster { id: low; objectName: "BTN_Low"; anchors.left: hint.left; lowest: 1; tone: Theme.blue; caption: "TMP_Booster_Low" }
    Booster { objectName: "BTN_High"; anchors.right: hint.right; lowest: 4; tone: Theme.yellow; caption: "TMP_Booster_High" }
}
