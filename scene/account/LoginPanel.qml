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
        y: card.y * 0.4 - height / 2
        width: Theme.popupWidth
    }
    // What an account brings stands on the card's edge.
    Row {
        anchors { horizontalCenter: card.horizontalCenter; bottom: card.top; bottomMargin: -Theme.gap }
        spacing: Theme.gap

        Sprite { anchors.bottom: parent.bottom; width: 100; art: "items/friends.svg" }
        Sprite { anchors.bottom: parent.bottom; width: 132; art: "items/trophy.svg" }
        Sprite { anchors.bottom: parent.bottom; width: 100; art: "items/chest.svg" }
    }
    Slab {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(panel.height * 0.76 - height / 2)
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
