import QtQuick
import Tavolux

// The variant and the stakes of the match, in a card that hangs from the game screen's information button.
Dropdown {
    component Fact: Well {
        width: parent.width
        height: Theme.controlHeight
    }

    component Prize: Fact {
        id: prize

        required property int rank
        property alias medal: badge.art

        objectName: "WinAmountText_Parent_" + rank
        visible: false

        Item {
            objectName: "BG"
            anchors { fill: parent; margins: Theme.lip; rightMargin: Theme.gap }

            Sprite { id: badge; width: parent.height }
            Label {
                anchors { centerIn: badge; verticalCenterOffset: badge.art ? 2 * Theme.rim : 0 }
                text: prize.rank + 1
                size: Theme.textSmall
                outline: Theme.ink
            }
            Label {
                objectName: "TMP_RoomInformation_WinAmount_CoinAmount"
                anchors { left: badge.right; right: coin.left; margins: Theme.lip }
                height: parent.height
                alignment: Qt.AlignRight
                color: Theme.gold.light
            }
            Sprite {
                id: coin

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Theme.textTitle
                art: "items/coin.svg"
            }
        }
    }

    listName: "Panel"

    Fact {
        objectName: "ModeText_Parent"
        height: Theme.rowHeight + Theme.lip

        Caption {
            id: mode

            objectName: "TMP_RoomInformation_Mode"
            y: Theme.lip
            width: parent.width
            height: Theme.textLarge
            size: Theme.textSmall
            color: Theme.muted
        }
        Caption {
            objectName: "TMP_RoomInformation_ModeName"
            anchors { fill: parent; margins: Theme.lip; topMargin: mode.y + mode.height }
            size: Theme.textLarge
            color: Theme.gold.light
        }
    }
    Fact {
        objectName: "RoomEntryText_Parernt"

        Caption {
            objectName: "TMP_Globle_Publlic_Entry_Title"
            anchors { fill: parent; margins: Theme.lip }
        }
    }
    Prize { rank: 0; medal: "results/medal-gold.svg" }
    Prize { rank: 1; medal: "results/medal-silver.svg" }
    Prize { rank: 2; medal: "results/medal-bronze.svg" }
    Prize { rank: 3 }
}
