import QtQuick
import Tavolux

// An empty seat of a private room, which a tap offers to a friend.
ButtonClickAnimation {
    width: 112
    height: width

    Well { anchors.fill: parent; radius: Theme.radiusLarge; rimColor: Theme.violet.face; rimLower: Theme.violet.lip }
    Sprite { anchors.centerIn: parent; width: Theme.rowHeight; opacity: 0.3; art: "icons/user.svg" }
    Slab {
        anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.lip }
        width: Theme.iconSize
        height: width
        tone: Theme.green
        lip: Theme.lip / 2

        Sprite { anchors.centerIn: parent; width: Theme.textLarge; art: "icons/plus.svg" }
    }
    Caption {
        objectName: "TMP_MatchMaking_Invite"
        anchors { top: parent.bottom; topMargin: Theme.lip }
        width: parent.width
        height: Theme.textTitle
        color: Theme.muted
    }
}
