import QtQuick
import Tavolux

// Explains the undo and switches it on or off, in a card above its button.
Dropdown {
    upward: true
    listWidth: 280

    Item {
        objectName: "Title"
        width: parent.width
        height: Theme.iconSize - Theme.lip

        Label {
            objectName: "TMP_Title_Undo"
            anchors.fill: parent
            size: Theme.textLarge
            color: Theme.gold.light
            outline: Theme.ink
            shadow: true
        }
    }
    Label {
        objectName: "TMP_Undo_Discription_Text"
        width: parent.width
        height: Theme.rowHeight
        size: Theme.textSmall
        color: Theme.cream
    }
    Well {
        width: parent.width
        height: Theme.controlHeight

        OnOffSwitch {
            objectName: "Undo_OnOff_Toggle_Button"
            anchors { right: parent.right; rightMargin: Theme.lip; verticalCenter: parent.verticalCenter }

            Heading { objectName: "TMP_Globle_Undo_Text"; anchors { right: parent.left; rightMargin: Theme.gap } }
        }
    }
    Well {
        objectName: "Undo_Left_Parent"
        width: parent.width
        height: Theme.controlHeight

        Heading { objectName: "TMP_Undo_UndoLeft_Title"; anchors { right: count.left; rightMargin: Theme.gap } }
        Label {
            id: count

            objectName: "TMP_Undo_UndoLeft_Text"
            anchors { right: parent.right; rightMargin: Theme.lip }
            width: 80
            height: parent.height
            size: Theme.textLarge
            color: Theme.gold.light
        }
    }

    component Heading: Caption {
        width: 168
        height: parent.height
        alignment: Qt.AlignLeft
    }
}
