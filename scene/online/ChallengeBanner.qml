import QtQuick
import Tavolux

// An invitation to a private room. It hangs below the online banner, since both may show at once.
Banner {
    id: banner

    component Answer: Button {
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap - Theme.rim }
        width: 124
        height: Theme.iconSize
    }

    drop: Theme.rowHeight + Theme.gap
    cardHeight: 2 * Theme.rowHeight
    art: "items/challenge.svg"

    RichLabel {
        objectName: "TMP_GameChallangeNotification_UserName_Text"
        anchors { left: parent.left; right: accept.right; top: parent.top; bottom: accept.top }
        anchors { leftMargin: banner.indent; topMargin: Theme.rim; bottomMargin: Theme.rim }
        size: text.length > 48 ? Theme.textTiny + 1 : Theme.textSmall + 2
        color: Theme.ink
        clip: true
    }
    Well {
        anchors { fill: fee; leftMargin: -coin.width - Theme.lip; rightMargin: -Theme.gap }
        radius: height / 2

        Sprite { id: coin; anchors.verticalCenter: parent.verticalCenter; width: Theme.iconSize - Theme.lip; art: "items/coin.svg" }
    }
    Label {
        id: fee

        objectName: "TMP_GameChallangeNotification_RoomAmount_Text"
        anchors { left: parent.left; right: reject.left; verticalCenter: accept.verticalCenter }
        anchors { leftMargin: coin.width + Theme.gap + Theme.lip; rightMargin: 2 * Theme.margin }
        height: Theme.iconSize - Theme.gap
        color: Theme.gold.light
    }
    Answer {
        id: reject

        objectName: "Reject_Button"
        anchors { right: accept.left; rightMargin: Theme.lip }
        tone: Theme.red
        caption: "TMP_Notification_Reject_Button"
    }
    Answer {
        id: accept

        objectName: "Accept_Button"
        anchors { right: parent.right; rightMargin: Theme.gap }
        caption: "TMP_Notification_Accept_Button"
    }
}
