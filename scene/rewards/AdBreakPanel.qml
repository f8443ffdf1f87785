import QtQuick
import Tavolux

// Warns that an ad is about to show, and stays behind it.
Item {
    Dimmer {}
    Slab {
        objectName: "BG"
        anchors.centerIn: parent
        width: 300
        height: 296
        radius: Theme.radiusLarge
        gloss: 0.2

        Column {
            anchors { fill: parent; margins: Theme.margin }

            Sprite { anchors.horizontalCenter: parent.horizontalCenter; width: 96; art: "items/video.svg" }
            Caption {
                objectName: "TMP_AdBreak_Title"
                width: parent.width
                height: Theme.iconSize
                size: Theme.textTitle
                outline: Theme.ink
                shadow: true
            }
            Caption {
                objectName: "TMP_AdBreak_Text"
                width: parent.width
                height: Theme.iconSize
                size: Theme.textSmall
                color: Theme.cream
            }
        }
        Spinner {
            objectName: "IMG_Progress"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
            width: Theme.controlHeight
        }
    }
}
