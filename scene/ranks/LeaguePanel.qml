import QtQuick
import Tavolux

// The timed league: its countdown, and its standings among everyone and among friends.
Popup {
    id: popup

    backdropName: "BTN_Back"
    titleName: "TMP_Heading_League"
    closeName: "BTN_Close"
    boxWidth: Theme.contentWidth
    boxHeight: height - 2 * Theme.rowHeight

    Tabs {
        id: tabs

        anchors { left: pages.left; right: pages.right }
        y: popup.contentTop - Theme.lip

        FolderTab { objectName: "BTN_League"; caption: "TMP_Leaderboard_New_LeagueLeaderboard_League_Title" }
        FolderTab { objectName: "BTN_Friends"; caption: "TMP_Globle_Friends_Text" }
    }
    Item {
        id: pages

        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.lip }

        Item {
            objectName: "PNL_LeagueLeaderboardGloble"
            anchors.fill: parent

            ListRow {
                id: banner

                objectName: "IMG_LeaguePriceShow"
                height: lastWeek.y + lastWeek.height + Theme.margin + Theme.rim

                Sprite { id: chest; x: Theme.gap; y: Theme.lip; width: Theme.rowHeight; art: "items/chest.svg" }
                Caption {
                    id: endsIn

                    objectName: "TMP_League_EndsIn"
                    anchors { left: chest.right; right: parent.right; top: chest.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
                    height: size + Theme.gap
                    size: Theme.textSmall
                    outline: banner.tone.edge
                }
                Well {
                    anchors { left: endsIn.left; right: endsIn.right; top: endsIn.bottom; bottom: chest.bottom }

                    Label {
                        objectName: "TMP_Leaderboard_New_LeagueLeaderboard_Timer"
                        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                        color: Theme.gold.light
                    }
                }
                Button {
                    id: lastWeek

                    objectName: "BTN_LastWeekResult"
                    x: Theme.gap
                    y: chest.y + chest.height + Theme.gap
                    width: info.x - x - Theme.gap
                    height: info.height
                    caption: "TMP_League_LastWeek_Button"
                }
                IconButton {
                    id: info

                    objectName: "BTN_Info"
                    anchors { right: endsIn.right; top: lastWeek.top }
                    tone: Theme.blue
                    icon: "icons/info.svg"
                }
            }
            Well {
                anchors { fill: parent; topMargin: banner.height + Theme.gap }

                Notice { art: "items/trophy.svg"; caption: "TMP_League_Empty" }
            }
        }
        Well {
            objectName: "PNL_LeagueLeaderboardFriend"
            anchors.fill: parent

            Notice { art: "items/friends.svg"; caption: "TMP_League_NoFriends" }
        }
    }
}
