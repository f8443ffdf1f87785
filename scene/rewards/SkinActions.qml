import QtQuick
import Tavolux

// What can be done about a skin; game code shows one of these at a time.
Item {
    id: actions

    component Choice: Button {
        anchors.fill: parent
        visible: false
    }

    Choice {
        objectName: "BTN_Purches"

        Row {
            anchors { centerIn: parent; verticalCenterOffset: -Theme.rim }
            spacing: Theme.gap / 2

            Sprite { objectName: "IMG_Icon"; anchors.verticalCenter: parent.verticalCenter; width: Math.round(actions.height * 0.6) }
            Label {
                objectName: "TXT_Inventory_Purches_Btn"
                width: Math.min(implicitWidth, actions.width - actions.height)
                height: actions.height - Theme.gap
                size: actions.height * 0.42
                outline: Theme.green.edge
                shadow: true
            }
        }
    }
    Choice { objectName: "BTN_WatchAd"; tone: Theme.pink; icon: "icons/play.svg"; caption: "TMP_Inventory_Watch" }
    Choice { objectName: "BTN_Locked"; tone: Theme.grey; tappable: false; caption: "TMP_Inventory_Locked" }
    Choice { objectName: "BTN_Equip"; tone: Theme.yellow; caption: "TMP_Inventory_Claim" }
    Choice { objectName: "BTN_Use"; tone: Theme.blue; caption: "TMP_Inventory_Use" }
    Well {
        objectName: "TXT_Parent_Equip"
        anchors.fill: parent
        visible: false

        Sprite { id: tick; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: actions.height / 2; art: "icons/check.svg" }
        Caption {
            objectName: "TMP_Inventory_InUse"
            anchors { fill: parent; margins: Theme.lip; leftMargin: tick.x + tick.width; rightMargin: Theme.gap }
            size: actions.height * 0.42
            color: Theme.gold.light
        }
    }
    Label {
        objectName: "TXT_Level"
        anchors { fill: parent; margins: Theme.lip }
        visible: false
        size: actions.height * 0.42
        color: Theme.gold.light
        outline: Theme.ink

        Well { anchors { fill: parent; margins: -Theme.lip } z: -1 }
    }
}
