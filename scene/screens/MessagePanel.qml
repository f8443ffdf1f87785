import QtQuick
import Tavolux

// A titled message. The box grows with the text, and a text too long for the screen shrinks.
Popup {
    id: popup

    titleName: "TMP_Heading_Message"
    titleLocalized: false
    boxHeight: close.y + close.height + padding + Theme.lip

    Label {
        id: message

        objectName: "TMP_Message_Text"
        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        height: Math.min(Math.max(implicitHeight, 2 * Theme.controlHeight), popup.height * 0.6)
        color: Theme.cream
    }
    Button {
        id: close

        objectName: "Close_Button"
        anchors.horizontalCenter: parent.horizontalCenter
        y: message.y + message.height + Theme.margin
        caption: "TMP_Globle_Close_Button"
    }
}
