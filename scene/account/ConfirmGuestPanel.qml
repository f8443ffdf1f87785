pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Tells a guest what an account would give him. Game code shows the Google or the Apple title and button.
Popup {
    id: popup

    component Choice: Button {
        x: popup.padding
        y: hollow.y + hollow.height + Theme.margin
        width: hollow.width
        icon: "icons/user.svg"
    }

    backdropName: "EmptyBlack_Button"
    titleName: "TMP_Heading_Login_Confirmation"
    closeName: "Close_Button"
    boxHeight: guest.y + guest.height + padding + Theme.lip

    Caption {
        objectName: "TMP_Heading_Login_ConfirmationApple"
        parent: popup.title.parent
        x: popup.title.x
        y: popup.title.y
        width: popup.title.width
        height: popup.title.height
        size: popup.title.size
        outline: popup.title.outline
    }
    Well {
        id: hollow

        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        height: 160

        Sprite { id: picture; anchors.verticalCenter: parent.verticalCenter; x: Theme.gap; width: 96; art: "items/chest.svg" }
        Caption {
            objectName: "TMP_Login_Confirmation_Text"
            anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
            color: Theme.cream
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
