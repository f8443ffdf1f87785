import QtQuick
import Tavolux

// What each face pays, above a table with one die to roll.
ShopScreen {
    id: screen

    component Tile: LuckyPrize {
        id: tile

        property alias tone: slab.tone

        width: (Theme.contentWidth - 2 * Theme.gap) / 3

        Slab { id: slab; z: -1; width: tile.width; height: tile.height; tone: Theme.violet; gloss: 0.5 }
    }
    component Hint: Caption {
        width: parent.width - 2 * Theme.radiusLarge
        height: Theme.iconSize
        x: Theme.radiusLarge
        y: Theme.iconSize + Theme.lip
        color: Theme.cream
    }

    titleKey: "TMP_MainMenu_LuckyDice"

    Grid {
        id: tiles

        objectName: "Tiles"
        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.contentTop + Theme.lip
        columns: 3
        spacing: Theme.gap

        Tile { objectName: "Face_1" }
        Tile { objectName: "Face_2"; tone: Theme.blue }
        Tile { objectName: "Face_3" }
        Tile { objectName: "Face_4"; tone: Theme.blue }
        Tile { objectName: "Face_5" }
        Tile { objectName: "Face_6"; tone: Theme.blue }
    }
    Item {
        id: table

        objectName: "RewardParent"
        anchors { top: tiles.bottom; bottom: countdown.top; horizontalCenter: parent.horizontalCenter }
        anchors { topMargin: Theme.iconSize; bottomMargin: Theme.margin }
        width: Theme.contentWidth

        Frame { anchors.fill: parent }
        Item {
            objectName: "Heading"
            width: table.width

            Ribbon {
                objectName: "IMG_Title"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height * 0.42
                label.objectName: "TMP_Head_LuckyDice_FreeReward"
            }
        }
        Item { objectName: "FirstRoll"; width: table.width; Hint { objectName: "TMP_LuckyDice_First_Roll" } }
        Item { objectName: "NextRoll"; width: table.width; Hint { objectName: "TMP_LuckyDice_Next_Roll" } }
        Item {
            objectName: "RollDiceParent"
            anchors.fill: parent

            Sprite { anchors.centerIn: die; width: 300; art: "glow.svg"; resolution: 0.5; opacity: Theme.dimmedOpacity }
            Die { id: die; objectName: "Dice"; anchors.centerIn: parent; width: 120 }
            Button {
                objectName: "RollDiceButton"
                anchors { bottom: parent.bottom; bottomMargin: Theme.radiusLarge + Theme.lip; horizontalCenter: parent.horizontalCenter }
                icon: "icons/dice.svg"
                caption: "TMP_LuckyDice_Roll_Button"
            }
        }
    }
    Item {
        objectName: "DownPanel"
        anchors.centerIn: countdown
        width: Theme.contentWidth
        height: countdown.height

        Caption { objectName: "TMP_LuckyDice_Every_Face_Wins"; anchors.fill: parent; color: Theme.muted }
    }
    Countdown {
        id: countdown

        objectName: "TimerParent"
        anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        countName: "TMP_LuckyDice_TimerCount"
    }
    Popup {
        id: result

        objectName: "CongratulationPanel"
        z: 2
        visible: false
        titleName: "TMP_Heading_LuckyDice_Result"
        boxHeight: collect.y + collect.height + padding + Theme.lip

        Sprite { anchors.centerIn: won; width: 260; art: "rays.svg"; resolution: 0.5 }
        LuckyPrize { id: won; objectName: "Parent"; anchors.horizontalCenter: parent.horizontalCenter; y: result.contentTop + Theme.iconSize; scale: 1.7 }
        Button {
            id: collect

            objectName: "CollectButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: won.y + won.height + Theme.buttonHeight
            caption: "STR_BTN_Collect_Bonus"
        }
    }
}
