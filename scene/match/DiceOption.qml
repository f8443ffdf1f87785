import QtQuick
import Tavolux

// Asks which die a token should use. Game code places the panel over the token.
Item {
    id: option

    property int colorId
    readonly property Tone tone: Theme.seats[colorId]

    visible: false

    TapArea { objectName: "Btn_OffPanel"; anchors.centerIn: parent; width: 2000; height: width }
    Item {
        objectName: "Panel"
        x: -width / 2
        y: -height / 2
        width: 114
        height: 60
        transformOrigin: Item.Bottom

        Item {
            objectName: "Arrow"
            x: parent.width / 2
            y: parent.height + 2 * Theme.rim

            Rectangle {
                anchors { centerIn: parent; verticalCenterOffset: -Theme.rim }
                width: Theme.margin
                height: width
                radius: Theme.rim
                rotation: 45
                antialiasing: true
                color: option.tone.lip
                border { color: option.tone.edge; width: Theme.rim }
            }
        }
        Slab { anchors { fill: parent; topMargin: -Theme.rim; bottomMargin: -Theme.rim } tone: option.tone; lip: Theme.rim }
        DieButton { objectName: "Dice_One"; x: 6; y: 5 }
        DieButton { objectName: "Dice_Two"; x: parent.width - width - 6; y: 5 }
    }
}
