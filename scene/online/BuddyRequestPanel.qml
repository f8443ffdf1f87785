pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Another player's wish to be buddies. Game code moves the box to his seat.
Popup {
    id: popup

    component Answer: Button {
        y: asker.y + asker.height + Theme.margin
        width: (popup.boxWidth - Theme.gap) / 2 - popup.padding
        height: Theme.controlHeight
    }

    closeName: "Close_Button"
    boxWidth: Theme.popupWidth - Theme.controlHeight
    boxHeight: accept.y + accept.height + padding

    Avatar { id: asker; x: popup.padding; y: popup.contentTop; width: 88 }
    Caption {
        objectName: "TMP_GameBuddy_Request_Text"
        anchors { left: asker.right; right: accept.right; verticalCenter: asker.verticalCenter; margins: Theme.gap }
        height: asker.height
        color: Theme.cream
    }
    Answer {
        objectName: "Reject_Button"
        x: popup.padding
        tone: Theme.red
        caption: "TMP_GameBuddy_Reject_Button"
    }
    Answer {
        id: accept

        objectName: "Accept_Button"
        x: popup.boxWidth - popup.padding - width
        caption: "TMP_GameBuddy_Accept_Button"
    }
}
