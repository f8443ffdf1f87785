import QtQuick
import Tavolux

// The league's prizes, its rules and how it ends.
Popup {
    id: popup

    backdropName: "BTN_Back"
    titleName: "TMP_Heading_LeagueInfo"
    closeName: "BTN_Close"
    boxHeight: prizes.y + prizes.height + padding

    Tabs {
        id: tabs

        anchors { left: parent.left; right: parent.right; margins: Theme.margin }
        y: popup.contentTop - Theme.lip

        FolderTab { objectName: "BTN_Overview"; caption: "TMP_Head_Leaderboard_New_Info_Overview_Button" }
        FolderTab { objectName: "BTN_Info"; caption: "TMP_Head_Leaderboard_New_Info_Info_Button" }
        FolderTab { objectName: "BTN_Result"; caption: "TMP_Head_Leaderboard_New_Info_Result_Button" }
    }
    Column {
        id: prizes

        objectName: "Overview_Parent"
        anchors { top: tabs.bottom; topMargin: Theme.gap; left: tabs.left; right: tabs.right }
        spacing: Theme.gap / 2

        Repeater { model: 5; LeaguePrizeRow {} }
    }
    Well {
        objectName: "Info_Parent"
        anchors.fill: prizes

        Notice { art: "items/trophy.svg"; caption: "TMP_League_Info" }
    }
    Well {
        objectName: "Result_Parent"
        anchors.fill: prizes

        Notice { art: "items/chest.svg"; caption: "TMP_League_Result" }
    }
}
