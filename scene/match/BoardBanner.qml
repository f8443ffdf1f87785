import QtQuick
import Tavolux

// A passing line across the middle of the board.
Item {
    id: banner

    width: Math.min(words.implicitWidth, 400) + 2 * Theme.margin
    height: words.implicitHeight + 2 * Theme.gap
    visible: false

    SoftShadow { radius: Theme.radiusMedium }
    Plate {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.indigo.face
        lower: Theme.indigo.edge
        rim: Theme.rim
        rimColor: Theme.gold.light
        rimLower: Theme.gold.lip
    }
    Item {
        id: message

        property string text

        objectName: "TMP_GamePlay_Center_Info_Text"
        anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }

        Label {
            id: words

            anchors.fill: parent
            // An Arabic sentence may start with a Latin colour name; a leading mark keeps it right to left.
            text: (/[\u0600-\u06ff]/.test(message.text) ? "\u200f" : "") + message.text
            color: Theme.cream
        }
    }
}
