pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Asks a Facebook player to move his account. Game code shows the Google or the Apple half.
Popup {
    id: popup

    component Title: Caption {
        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        height: Theme.controlHeight
        size: Theme.textTitle
        outline: Theme.ink
    }
    component Message: Caption {
        x: popup.padding
        y: popup.contentTop + Theme.controlHeight
        width: popup.boxWidth - 2 * x
        height: 124
        color: Theme.cream
    }
    component SignIn: Button {
        x: popup.padding
        y: popup.boxHeight - height - popup.padding - Theme.lip
        width: popup.boxWidth - 2 * x
        icon: "icons/user.svg"
    }

    boxHeight: 310

    Title { objectName: "TMP_LoginChangeGoogle_Title" }
    Message { objectName: "TMP_LoginChangeGoogle_DialogueMessage" }
    SignIn { objectName: "GoogleLogin_Button"; tone: Theme.blue; caption: "TMP_Login_Google_Button" }
    Title { objectName: "TMP_LoginChangeApple_Title" }
    Message { objectName: "TMP_LoginChangeApple_DialogueMessage" }
    SignIn { objectName: "Button_AppleLogin"; tone: Theme.grey; caption: "TMP_Login_Apple_Button" }
}
