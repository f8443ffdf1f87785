import QtQuick
import Tavolux

// A buddy has come online.
Banner {
    id: banner

    cardHeight: Theme.rowHeight + 2 * Theme.rim
    art: "items/friends.svg"

    Label {
        objectName: "TMP_OnlineOfflineNotification_UserName_Text"
        anchors { fill: parent; margins: Theme.lip; leftMargin: banner.indent }
        anchors.rightMargin: challenge.width + 2 * Theme.gap
        size: Theme.textSmall + 2
        color: Theme.ink
        alignment: Qt.AlignLeft
    }
    Button {
        id: challenge

        objectName: "Challange_Button"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 124
        height: Theme.iconSize
        caption: "TMP_Notification_Challenge_Button"
    }
}
