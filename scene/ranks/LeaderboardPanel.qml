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
    ListWell {
        id: list

        anchors.top: tabs.bottom

        Page { id: everyone; objectName: "GlobleLeaderboardPanel" }
        Page { id: friends; objectName: "FriendsLeaderboardPanel"; visible: false }
        Notice {
            visible: !list.loading && (friends.visible ? friends : everyone).empty
            art: "items/trophy.svg"
            caption: "TMP_Leaderboard_Empty"
        }
    }
}
