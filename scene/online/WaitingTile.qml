import QtQuick
import Tavolux

// A seat of the waiting room: a window in which faces roll until a player's picture takes their place.
Item {
    id: tile

    property alias tone: avatar.tone
    // How far the strip travels to either side of the window's centre.
    readonly property real reelReach: (strip.height - reel.height) / 2

    width: 118
    height: 178
    visible: false

    Avatar {
        id: avatar

        anchors.horizontalCenter: parent.horizontalCenter
        width: 112
        radius: Theme.radiusLarge

        Item {
            id: reel

            anchors { fill: parent; margins: avatar.ring }
            clip: true

            Sprite {
                id: strip

                readonly property int faces: 9

                objectName: "Rolling_Image"
                width: reel.width
                height: faces * reel.height
                visible: false
                art: "online/faces.svg"
            }
            Sprite {
                objectName: "Motion_Image"
                width: reel.width
                height: 3 * reel.height
                visible: false
                art: "online/streak.svg"
            }
        }
        Plate {
            objectName: "Lighting_Image"
            anchors.fill: reel
            radius: avatar.radius - avatar.ring
            color: Theme.white
            opacity: 0
        }
    }
    Label {
        id: name

        objectName: "TMP_MatchMaking_Dynamic_Player_Name"
        y: avatar.height + Theme.lip
        width: parent.width
        height: Theme.textTitle
        outline: Theme.ink
        shadow: true
    }
    Well {
        anchors { fill: fee; leftMargin: -Theme.gap; rightMargin: -Theme.lip }
        visible: fee.visible
        radius: Theme.radiusSmall

        Sprite { x: -width / 2; anchors.verticalCenter: parent.verticalCenter; width: Theme.textTitle; art: "items/coin.svg" }
    }
    Label {
        id: fee

        objectName: "TMP_MatchMaking_Dynamic_Player_Coins"
        anchors { top: name.bottom; topMargin: Theme.rim; horizontalCenter: parent.horizontalCenter }
        anchors.horizontalCenterOffset: Theme.radiusSmall
        width: 62
        height: 26
        visible: false
        size: Theme.textSmall
        color: Theme.gold.light
    }
    Item { objectName: "Coin_Start"; anchors.centerIn: avatar }
}
