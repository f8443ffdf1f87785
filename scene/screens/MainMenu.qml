import QtQuick
import Tavolux

// The home screen. Its rows share the height between the header and the dock.
Item {
    Item {
        id: body

        anchors { top: header.bottom; bottom: dock.top; horizontalCenter: parent.horizontalCenter }
        anchors { topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.lip }
        width: Theme.contentWidth

        Item {
            id: stage

            readonly property real spacing: Math.min(Theme.margin, (height - 3 * rules.height) / 2)

            anchors { top: parent.top; bottom: cards.top; bottomMargin: Theme.gap }
            x: -Theme.gap
            width: parent.width - 2 * x

            Logo { anchors.centerIn: parent; width: 316 }
            Column {
                id: rewards

                anchors.verticalCenter: parent.verticalCenter
                spacing: stage.spacing

                SideButton { objectName: "DailyBonus_Button"; art: "items/chest.svg"; caption: "TMP_MainMenu_DailyBonus" }
                SideButton {
                    objectName: "WatchAds_Button"
                    art: "items/video.svg"
                    caption: "TMP_MainMenu_WatchAds"

                    CountBadge { objectName: "WatchAdNotification"; visible: false; text: "!" }
                }
                SideButton { objectName: "LuckyDice_Button"; art: "items/lucky-dice.svg"; caption: "TMP_MainMenu_LuckyDice" }
            }
            Column {
                anchors { right: parent.right; top: rewards.top }
                spacing: stage.spacing

                SideButton { objectName: "Refer_Button"; art: "items/refer.svg"; caption: "TMP_MainMenu_Refer" }
                SideButton { id: rules; objectName: "Rules_Button"; art: "items/rules.svg"; caption: "TMP_MainMenu_Rules" }
                SideButton {
                    objectName: "Challenge_Button"
                    visible: false
                    art: "items/challenge.svg"
                    caption: "TMP_MainMenu_Challenge"

                    CountBadge {}
                }
            }
        }
        Flow {
            id: cards

            component LargeCard: PlayCard {
                width: (Theme.contentWidth - Theme.gap) / 2
                textSize: Theme.textLarge
            }
            component SmallCard: PlayCard {
                width: (Theme.contentWidth - 2 * Theme.gap) / 3
                textSize: Theme.textSmall + 2
            }

            readonly property real largeHeight: Math.round(body.height * 0.255)
            readonly property real smallHeight: Math.round(body.height * 0.195)

            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.gap

            LargeCard {
                objectName: "OneOnOne_Button"
                height: cards.largeHeight
                tone: Theme.yellow
                art: "menu/one-on-one.svg"
                caption: "TMP_MainMenu_OneOnOne_Button"
            }
            LargeCard {
                objectName: "FourPlayer_Button"
                height: cards.largeHeight
                tone: Theme.blue
                art: "menu/four-players.svg"
                caption: "TMP_MainMenu_FourPlayer_Button"
            }
            SmallCard {
                objectName: "Private_Button"
                height: cards.smallHeight
                tone: Theme.red
                art: "menu/private-room.svg"
                caption: "TMP_MainMenu_Private_Button"
            }
            SmallCard {
                objectName: "Computer_Button"
                height: cards.smallHeight
                tone: Theme.pink
                art: "menu/computer.svg"
                caption: "TMP_MainMenu_Offline_Computer"
            }
            SmallCard {
                objectName: "Local_Button"
                height: cards.smallHeight
                tone: Theme.green
                art: "menu/local.svg"
                caption: "TMP_MainMenu_Offline_Local"
            }
            PlayCard {
                objectName: "Offline_Button"
                width: parent.width
                height: Math.round(body.height * 0.125)
                tone: Theme.violet
                art: "menu/quick-play.svg"
                caption: "TMP_MainMenu_Offline_Button"
                textSize: Theme.textTitle
            }
        }
    }
    Bar {
        id: dock

        anchors.bottom: parent.bottom
        width: parent.width
        height: 84
        atTop: false

        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth + Theme.gap
            height: parent.height + Theme.gap + Theme.rim

            DockButton { objectName: "Store_Button"; art: "items/store.svg"; caption: "TMP_MainMenu_Store"; interactable: false }
            DockButton { objectName: "Inventory_Button"; art: "items/inventory.svg"; caption: "TMP_MainMenu_Inventory" }
            DockButton { objectName: "Leaderboard_Button"; art: "items/trophy.svg"; caption: "TMP_Globle_Rank" }
            DockButton { objectName: "Friends_Button"; art: "items/friends.svg"; caption: "TMP_Globle_Friends" }
        }
    }
    MenuHeader { id: header; objectName: "Header_Panel"; width: parent.width }
}
