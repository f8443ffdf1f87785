pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The languages, each under its own name. Game code shows the check mark of the chosen one.
Popup {
    id: popup

    component Language: ButtonClickAnimation {
        id: language

        // A letter or two typical of the language.
        property alias emblem: letter.text
        property alias tone: badge.tone

        width: list.width
        height: Theme.rowHeight

        ListRow {
            tone: mark.visible ? Theme.blue : Theme.indigo

            Slab {
                id: badge

                anchors.verticalCenter: parent.verticalCenter
                x: Theme.gap
                width: Theme.iconSize
                height: width
                radius: Theme.radiusSmall
                lip: Theme.lip / 2

                Label { id: letter; anchors.fill: parent; outline: badge.tone.edge }
            }
            Label {
                objectName: "Name"
                anchors { left: badge.right; right: socket.left; margins: Theme.gap }
                height: parent.height
                size: Theme.textLarge
                outline: Theme.ink
            }
            Toggle {
                id: socket

                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                tappable: false

                Toggle { id: mark; objectName: "Right_Arrow_Image"; isOn: true; tappable: false }
            }
        }
    }

    backdropName: "EmptyBlack_Button"
    titleName: "TMP_Heading_Language"
    closeName: "Close_Button"
    boxHeight: save.y + save.height + padding + Theme.lip

    Item {
        id: list

        objectName: "Panel_Languages"
        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        height: 3 * (Theme.rowHeight + Theme.gap)

        ScrollView {
            objectName: "ScrollView"
            anchors.fill: parent
            spacing: Theme.gap

            Language { objectName: "Button_Language_English"; emblem: "A"; tone: Theme.red }
            Language { objectName: "Button_Language_Spanish"; emblem: "Ñ"; tone: Theme.yellow }
            Language { objectName: "Button_Language_Arabic"; emblem: "ع"; tone: Theme.green }
        }
    }
    Button {
        id: save

        objectName: "Save_Button"
        anchors { top: list.bottom; topMargin: Theme.lip; horizontalCenter: parent.horizontalCenter }
        caption: "TMP_Globle_Save_Button"
    }
}
