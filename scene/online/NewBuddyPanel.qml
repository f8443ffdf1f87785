pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The user beside the player who has just agreed to be his buddy.
Popup {
    id: popup

    component Buddy: Avatar {
        property int side

        x: (popup.boxWidth - width) / 2 + side * (width + Theme.margin) / 2
        y: popup.contentTop + Theme.gap
        width: 124
    }

    titleName: "TMP_Heading_GameBuddy_Congratulation"
    boxHeight: okay.y + okay.height + padding + Theme.lip

    Sprite {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: own.verticalCenter }
        width: own.width * 1.7
        opacity: Theme.dimmedOpacity
        art: "glow.svg"
        resolution: 0.5
    }
    Buddy { id: own; objectName: "ProfileParent_0"; side: -1 }
    Buddy { objectName: "ProfileParent_1"; side: 1 }
    Slab {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: own.bottom; bottomMargin: Theme.gap }
        width: Theme.controlHeight
        height: width
        radius: width / 2
        tone: Theme.green

        Sprite { anchors.centerIn: parent; width: Theme.textTitle; art: "icons/check.svg" }
    }
    Caption {
        id: words

        objectName: "TMP_GameBuddy_Congratulation_Text"
        x: popup.padding
        y: own.y + own.height + Theme.gap
        width: popup.boxWidth - 2 * x
        height: Theme.rowHeight
        color: Theme.cream
    }
    Button {
        id: okay

        objectName: "Okay_Button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: words.y + words.height + Theme.gap
        caption: "TMP_GameBuddy_Okay_Button"
    }
}
