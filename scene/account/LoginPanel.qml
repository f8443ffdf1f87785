pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The welcome screen, which covers the menu until the player signs in. Game code shows Google or Apple.
TapArea {
    id: panel

    component Choice: Button {
        anchors.horizontalCenter: card.horizontalCenter
        y: consent.y + consent.height + Theme.margin
        width: consent.width
        height: Theme.rowHeight
        icon: "icons/user.svg"
    }

    Backdrop {}
    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.y * 0.36 - height / 2
        width: Theme.popupWidth
    }
    // The four colours stand on the card's edge, around a pair of dice.
    Repeater {
        model: [Qt.vector3d(-160, 84, -9), Qt.vector3d(-100, 104, -4), Qt.vector3d(100, 104, 4), Qt.vector3d(160, 84, 9)]

        Pawn {
            // Distance from the middle, width and lean.
            required property vector3d modelData
            required property int index

            x: (panel.width - width) / 2 + modelData.x
            y: card.y - height * 0.9
            width: modelData.y
            rotation: modelData.z
            colorId: index
        }
    }
    Die { x: panel.width / 2 - 54; y: card.y - 62; width: 50; round: true; orientation: Qt.quaternion(0.92, 0.25, -0.28, 0.11) }
    Die { x: panel.width / 2 + 4; y: card.y - 104; width: 50; round: true; orientation: Qt.quaternion(0.36, 0.3, 0.82, -0.33) }
    Slab {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(panel.height * 0.74 - height / 2)
        width: Theme.popupWidth
        height: consent.height + 2 * guest.height + Theme.gap + 3 * Theme.margin + 2 * Theme.lip
        radius: Theme.radiusLarge
        gloss: 0
    }
    Well {
        id: consent

        x: card.x + Theme.margin
        y: card.y + Theme.margin
        width: card.width - 2 * Theme.margin
        height: Theme.rowHeight + Theme.margin

        Caption {
            id: accept

            objectName: "TMP_Login_Privacy_Text"
            x: toggle.width + 2 * Theme.margin
            y: Theme.gap
            width: parent.width - x - Theme.gap
            height: Theme.textTitle
            alignment: Qt.AlignLeft
            color: Theme.cream
        }
        ButtonClickAnimation {
            objectName: "Policy_Button"
            anchors { left: accept.left; top: accept.bottom; bottom: parent.bottom }
            width: Math.min(link.implicitWidth, accept.width)

            Caption { id: link; objectName: "TMP_Login_Privacy_Link"; width: parent.width; height: accept.height; color: Theme.gold.face }
            Rectangle { anchors.top: link.bottom; width: parent.width; height: Theme.rim; color: link.color }
        }
    }
    Toggle {
        id: toggle

        objectName: "Privacy_Toggle"
        anchors { left: consent.left; leftMargin: Theme.margin; verticalCenter: consent.verticalCenter }

        // An empty box would vanish in the dark hollow.
        Rectangle {
            anchors.fill: parent
            visible: !toggle.isOn
            radius: width * 0.3
            color: Theme.cream
            border { width: Theme.lip / 2; color: Theme.gold.face }
        }
    }
    Choice { id: google; objectName: "GoogleLogin_Button"; tone: Theme.blue; caption: "TMP_Login_Google_Button" }
    Choice { objectName: "AppleLogin_Button"; tone: Theme.grey; caption: "TMP_Login_Apple_Button" }
    Choice {
        id: guest

        objectName: "Guest_Button"
        y: google.y + google.height + Theme.gap
        icon: "icons/play.svg"
        caption: "TMP_Login_Guest_Button"
    }
}
