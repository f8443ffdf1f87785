import QtQuick
import Tavolux

// One skin of the inventory, in a grid of three columns.
Item {
    id: tile

    property bool inUse
    property bool locked

    width: (Theme.contentWidth - 2 * Theme.gap) / 3
    height: 200

    Slab {
        objectName: "BTN_Inventory_Product"
        anchors.fill: parent
        tone: tile.inUse ? Theme.gold : tile.locked ? Theme.indigo : Theme.violet
        gloss: 0.5

        Item {
            id: titleBox

            objectName: "IMG_TitleBox"
            width: parent.width
            height: Theme.textTitle + Theme.lip

            Label {
                objectName: "TMP_Product_Name"
                anchors { fill: parent; margins: Theme.lip }
                size: Theme.textSmall
                outline: tile.inUse ? Theme.yellow.edge : Theme.pink.edge
            }
        }
        Item {
            objectName: "Rimg_Fillbase_Parent"
            anchors { top: titleBox.bottom; bottom: actions.top; bottomMargin: Theme.lip; left: actions.left; right: actions.right }

            Well { anchors.fill: parent }
            ButtonClickAnimation {
                property alias art: picture.art

                objectName: "RIMG_Product"
                anchors.fill: parent

                DieFace { anchors.centerIn: parent; width: Theme.buttonHeight; value: 5; visible: picture.art === "" }
                FillImage {
                    id: picture

                    anchors.centerIn: parent
                    width: parent.height - Theme.lip
                    height: width
                    opacity: tile.locked ? Theme.dimmedOpacity : 1
                }
            }
            SkinProgress {
                objectName: "IMG_FillBase"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Theme.textBody
            }
            Sprite {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.lip }
                width: Theme.textTitle
                visible: tile.locked
                art: "icons/lock.svg"
            }
        }
        SkinActions {
            id: actions

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.lip + Theme.rim }
            height: Theme.iconSize
        }
    }
    Item {
        objectName: "IMG_Lock"
        anchors { fill: parent; bottomMargin: Theme.textTitle }

        Spinner { objectName: "IMG_LodingCircle"; anchors.centerIn: parent; visible: false }
    }
}
