import QtQuick
import Tavolux

// The richest players, under two tabs.
Popup {
    id: popup

    // Game code marks the chosen tab by disabling it.
    component Tab: TabButton {
        isOn: !interactable
        opacity: 1
    }
    component Page: ScrollView {
        property bool empty: false

        anchors { fill: parent; margins: Theme.gap - Theme.rim }
    }

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_Leaderboard"
    closeName: "Close_Button"
    boxWidth: Theme.contentWidth
    boxHeight: height - 2 * Theme.rowHeight

    Tabs {
        id: tabs

        anchors { left: list.left; right: info.left; rightMargin: Theme.gap }
        y: popup.contentTop - Theme.lip

        Tab { objectName: "Globle_Button"; caption: "TMP_Leaderboard_Global"; interactable: false }
        Tab { objectName: "Friends_Button"; caption: "TMP_Leaderboard_Friends" }
    }
    IconButton {
        id: info

        objectName: "Info_Button"
        anchors { right: list.right; verticalCenter: tabs.verticalCenter }
        width: Theme.controlHeight
        tone: Theme.blue
        icon: "icons/info.svg"
    }
    Well {
        id: list

        anchors { top: tabs.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.margin + Theme.lip }

        Page { id: everyone; objectName: "GlobleLeaderboardPanel" }
        Page { id: friends; objectName: "FriendsLeaderboardPanel"; visible: false }
        Notice {
            visible: !loading.visible && (friends.visible ? friends : everyone).empty
            art: "items/trophy.svg"
            caption: "TMP_Leaderboard_Empty"
        }
        Well {
            id: loading

            objectName: "IMG_Progress_Parent"
            anchors.fill: parent
            visible: false

            Spinner {
                objectName: "IMG_Progress_LoadingCircle"
                x: (loading.width - width) / 2
                y: (loading.height - height) / 2
            }
        }
    }
}
