import QtQuick
import Tavolux

// Steps through the server's room tiers: what one costs, what it pays and by which rules it is played.
SetUpPopup {
    id: popup

    // A private room's prize depends on how many come, so the way in by code takes its place.
    property bool forFriends: false
    readonly property alias create: start.button

    component Step: IconButton {
        width: Theme.rowHeight
        tone: Theme.blue
    }
    component Coin: Sprite {
        anchors.verticalCenter: parent.verticalCenter
        art: "items/coin.svg"
    }
    component VariantNote: Item {
        id: note

        anchors.fill: parent
        visible: false

        SafeSquare { id: square; x: Theme.margin; y: 34; shared: note.objectName === "Spanish" }
        Caption {
            id: name

            objectName: "TMP_SetUp_" + note.objectName
            anchors { left: square.right; right: parent.right; top: parent.top; margins: Theme.lip }
            height: 32
            outline: Theme.ink
        }
        Caption {
            objectName: name.objectName + "_Hint"
            anchors { left: name.left; right: name.right; top: name.bottom; bottom: parent.bottom; bottomMargin: Theme.lip }
            size: Theme.textTiny + 1
            color: Theme.muted
        }
    }

    backdropName: "EmptyBlackImage"
    closeName: "Close_Button"

    CoinPile { objectName: "CoinPile"; width: parent.width }
    Section {
        id: stepper

        objectName: "Amount_Parent"
        caption: "TMP_SelectAmount_EntryFee"
        cardHeight: Theme.rowHeight

        Step { objectName: "Dicrement_Button"; icon: "icons/minus.svg" }
        Well {
            objectName: "TextBg"
            width: stepper.width - 2 * (Theme.rowHeight + Theme.gap)
            height: stepper.cardHeight

            Coin { id: feeCoin; x: Theme.gap }
            Label {
                objectName: "TMP_SelectAmount_Publlic_Entry_Text"
                anchors { fill: parent; leftMargin: feeCoin.width + Theme.gap; rightMargin: Theme.gap }
                size: Theme.textTitle + Theme.lip
                outline: Theme.ink
                shadow: true
            }
        }
        Step { objectName: "Increment_Button"; icon: "icons/plus.svg" }
    }
    Slab {
        id: prize

        objectName: "WinAmountInfoBase_Image"
        width: parent.width
        height: Theme.rowHeight
        visible: !popup.forFriends
        tone: Theme.violet

        Sprite { id: trophy; x: Theme.gap; y: -Theme.lip; width: prize.height - Theme.lip; art: "items/trophy.svg" }
        Caption {
            objectName: "TMP_SelectAmount_FirstPrize"
            anchors { left: trophy.right; right: prizeCoin.left; margins: Theme.lip }
            height: parent.height
            outline: prize.tone.edge
        }
        Coin { id: prizeCoin; anchors.right: amount.left; width: 36 }
        Label {
            id: amount

            objectName: "TMP_SelectAmount_Publlic_FirstPrice_Text"
            anchors { right: parent.right; rightMargin: Theme.gap }
            width: 96
            height: parent.height
            size: Theme.textTitle
            color: Theme.gold.light
            outline: prize.tone.edge
            shadow: true
        }
    }
    Well {
        objectName: "Variant"
        width: parent.width
        height: Theme.rowHeight

        VariantNote { objectName: "Classic" }
        VariantNote { objectName: "Spanish" }
    }
    StartButton { id: start; button.objectName: "Create_Button" }
    Item {
        objectName: "JoinRoomParent"
        width: parent.width
        height: join.y + join.height
        visible: popup.forFriends

        Plate { width: parent.width; height: Theme.rim; color: Theme.hairline }
        Caption {
            objectName: "TMP_SelectAmount_HaveCode"
            anchors { left: parent.left; right: join.left; top: join.top; bottom: join.bottom; rightMargin: Theme.gap }
            color: Theme.cream
        }
        Button {
            id: join

            objectName: "Join_Button"
            anchors.right: parent.right
            y: Theme.margin
            width: Theme.buttonWidth - 2 * Theme.margin
            height: Theme.controlHeight
            tone: Theme.yellow
            caption: "TMP_JoinRoom_Join_Button"
        }
    }
}
