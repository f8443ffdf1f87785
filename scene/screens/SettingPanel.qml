pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The switches, the language and the links. The box grows with the account buttons that game code shows.
Popup {
    id: popup

    component Setting: Well {
        id: setting

        property alias icon: glyph.art
        property string caption

        width: panel.width
        height: Theme.buttonHeight

        Sprite {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gap
            width: Theme.textTitle
        }
        Caption {
            objectName: setting.caption
            anchors { left: glyph.right; leftMargin: Theme.gap }
            width: setting.width * 0.34
            height: setting.height
            alignment: Qt.AlignLeft
            color: Theme.cream
        }
    }
    component SettingSwitch: OnOffSwitch {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
    component Link: ButtonClickAnimation {
        id: link

        property alias icon: glyph.art
        property alias tone: tile.tone
        property string caption

        width: panel.width / 4
        height: name.y + name.height

        Slab {
            id: tile

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.lip
            width: Theme.controlHeight
            height: width

            Sprite { id: glyph; anchors.centerIn: parent; width: Theme.textTitle }
        }
        Caption {
            id: name

            objectName: link.caption
            anchors { top: tile.bottom; left: parent.left; right: parent.right; margins: Theme.rim }
            height: Theme.textLarge
            size: Theme.textSmall
            color: Theme.cream
        }
    }
    component Account: Button {
        width: panel.width
        height: Theme.controlHeight
        icon: "icons/user.svg"
    }

    backdropName: "EmptyBlack_Button"
    titleName: "TMP_Heading_Settings"
    closeName: "Close_Button"
    boxHeight: panel.y + panel.height + padding + Theme.lip

    Column {
        id: panel

        objectName: "Panel"
        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        spacing: Theme.gap - Theme.rim

        Setting {
            objectName: "Sound"
            icon: "icons/sound.svg"
            caption: "TMP_Setting_Sound"

            SettingSwitch { objectName: "Sound_Button" }
        }
        Setting {
            objectName: "Vibration"
            icon: "icons/vibrate.svg"
            caption: "TMP_Setting_Vibration"

            SettingSwitch { objectName: "Vibration_Button" }
        }
        Setting {
            objectName: "Chat"
            icon: "icons/chat.svg"
            caption: "TMP_Setting_Chat"

            SettingSwitch { objectName: "Chat_Button" }
        }
        Setting {
            objectName: "Language"
            icon: "icons/globe.svg"
            caption: "TMP_Setting_Language"

            Button {
                objectName: "Language_Button"
                anchors { right: edit.left; rightMargin: Theme.lip; verticalCenter: parent.verticalCenter }
                width: 116
                height: edit.height
                radius: edit.radius
                tone: Theme.blue
                label.objectName: "TMP_Select_Language_Button"
            }
            IconButton {
                id: edit

                objectName: "Edit_Button"
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                icon: "icons/edit.svg"
            }
        }
        Row {
            Link { objectName: "Rate_Button"; tone: Theme.yellow; icon: "icons/star.svg"; caption: "TMP_Setting_Rate" }
            Link { objectName: "Share_Button"; tone: Theme.green; icon: "icons/share.svg"; caption: "TMP_Setting_Share" }
            Link { objectName: "Support_Button"; tone: Theme.pink; icon: "icons/mail.svg"; caption: "TMP_Setting_Support" }
            Link { objectName: "Policy_Button"; tone: Theme.violet; icon: "icons/shield.svg"; caption: "TMP_Setting_Policy" }
        }
        Account { objectName: "GoogleLogin_Button"; tone: Theme.blue; caption: "TMP_Login_Google_Button" }
        Account { objectName: "AppleLogin_Button"; tone: Theme.grey; caption: "TMP_Login_Apple_Button" }
        Account {
            objectName: "Logout_Button"
            visible: false
            tone: Theme.violet
            icon: "icons/exit.svg"
            caption: "TMP_Setting_Logout_Button"
        }
        Account {
            objectName: "DeleteAccount_Button"
            tone: Theme.red
            icon: "icons/trash.svg"
            caption: "TMP_Setting_DeleteAccount_Button"
        }
    }
}
