pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A new version, or maintenance. Game code picks the picture and the texts, and places Yes.
Popup {
    id: popup

    component Answer: Button {
        y: popup.boxHeight / 2 + 80 - height / 2
        width: 168
        height: Theme.controlHeight
        label.objectName: "Label"
    }

    titleName: "TMP_Heading_Update"
    titleLocalized: false
    boxHeight: 276

    Sprite {
        anchors.centerIn: picture
        width: 1.7 * picture.width
        z: -1
        art: "glow.svg"
        resolution: 0.5
    }
    Sprite {
        id: picture

        objectName: "IMG_Picture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -height - Theme.margin
        width: 150
        z: -1
    }
    Well {
        x: popup.padding
        y: popup.contentTop - Theme.gap
        width: popup.boxWidth - 2 * x
        height: no.y - y - Theme.gap

        Label {
            objectName: "TMP_Update_Text"
            anchors { fill: parent; margins: Theme.gap }
            color: Theme.cream
        }
    }
    Answer { objectName: "Yes_Button" }
    Answer {
        id: no

        objectName: "No_Button"
        x: popup.boxWidth / 2 + 100 - width / 2
        tone: Theme.blue
    }
}
