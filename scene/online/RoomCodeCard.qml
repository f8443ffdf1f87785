import QtQuick
import Tavolux

// The code of a private room, and the ways to pass it on.
Slab {
    id: card

    width: Theme.popupWidth
    height: 196
    radius: Theme.radiusLarge
    gloss: 0.3

    Caption {
        objectName: "TMP_MatchMaking_ShareCode"
        x: Theme.margin
        y: Theme.gap
        width: parent.width - 2 * x
        height: Theme.textTitle
        size: Theme.textSmall
        color: Theme.cream
    }
    Well {
        id: strip

        objectName: "ShareCode_Image"
        x: Theme.margin
        y: 46
        width: parent.width - 2 * x
        height: Theme.buttonHeight

        Label {
            objectName: "TMP_Heading_MatchMaking_Dynamic_Code"
            anchors { fill: parent; leftMargin: Theme.buttonHeight; rightMargin: Theme.buttonHeight }
            fontAsset: Theme.titleFont
            size: Theme.textTitle + Theme.gap
            color: Theme.gold.light
        }
        IconButton {
            objectName: "Friends_Button"
            anchors { left: parent.left; leftMargin: (parent.height - height) / 2; verticalCenter: parent.verticalCenter }
            icon: "icons/user.svg"
        }
        IconButton {
            objectName: "FbShare_Button"
            anchors { right: parent.right; rightMargin: (parent.height - height) / 2; verticalCenter: parent.verticalCenter }
            icon: "icons/mail.svg"
        }
    }
    Button {
        id: whatsApp

        objectName: "WhatsApp_Button"
        anchors { top: strip.bottom; topMargin: Theme.gap; left: strip.left }
        width: (strip.width - Theme.gap) / 2
        height: Theme.controlHeight
        icon: "icons/chat.svg"
        caption: "TMP_MatchMaking_WhatsApp_Button"
    }
    Button {
        objectName: "Share_Button"
        anchors { top: whatsApp.top; right: strip.right }
        width: whatsApp.width
        height: whatsApp.height
        tone: Theme.blue
        icon: "icons/share.svg"
        caption: "TMP_Setting_Share"
    }
}
