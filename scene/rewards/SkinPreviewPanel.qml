import QtQuick
import Tavolux

// A skin on a die to spin, with the one thing that can be done about it.
Item {
    anchors.fill: parent

    Popup {
        id: popup

        backdropName: "EmptyBack_Button"
        titleName: "TMP_Heading_Preview"
        ribbonName: "Tital"
        titleLocalized: false
        closeName: "BTN_CrossClose"
        boxHeight: actions.y + actions.height + padding + Theme.lip

        Well {
            id: stage

            objectName: "ING_Inner"
            x: popup.padding
            y: popup.contentTop
            width: popup.boxWidth - 2 * x
            height: 280

            Sprite { anchors.centerIn: parent; width: stage.height; art: "glow.svg"; opacity: Theme.dimmedOpacity }
            PreviewDie { objectName: "OBJ_Dice_Square"; anchors { centerIn: parent; verticalCenterOffset: -Theme.gap } }
            PreviewDie { objectName: "OBJ_Dice_Round"; anchors { centerIn: parent; verticalCenterOffset: -Theme.gap } round: true }
            Caption {
                objectName: "TMP_Inventory_DragHint"
                anchors { bottom: parent.bottom; bottomMargin: Theme.lip }
                width: stage.width
                height: Theme.textLarge
                size: Theme.textSmall
                color: Theme.muted
            }
        }
        Item {
            id: about

            objectName: "FillBase_Msg_Parent"
            x: stage.x
            y: stage.y + stage.height + Theme.gap
            width: stage.width
            height: Theme.buttonHeight + (progress.visible ? progress.height + Theme.lip : 0)

            Label { objectName: "TMP_ShowInventoryProductMsg"; width: about.width; height: Theme.buttonHeight; color: Theme.cream }
            SkinProgress { id: progress; objectName: "IMG_FillBase"; anchors.bottom: parent.bottom; width: about.width }
        }
        SkinActions {
            id: actions

            anchors.horizontalCenter: parent.horizontalCenter
            y: about.y + about.height + Theme.gap
            width: Theme.buttonWidth
            height: Theme.buttonHeight
        }
        Button { objectName: "BTN_Close"; anchors.fill: actions; caption: "TMP_Globle_Close_Button" }
    }
    // Sees every touch end without taking it from what lies beneath.
    Item {
        id: watch

        signal released

        objectName: "PointerWatch"
        anchors.fill: parent

        PointHandler { onActiveChanged: if (!active) watch.released() }
    }
}
