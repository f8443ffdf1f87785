import QtQuick
import Tavolux

// The whole scene, from back to front.
Item {
    id: canvas

    anchors.fill: parent

    Backdrop { objectName: "Menu_Bg" }
    Backdrop {
        objectName: "GamePlay_Bg"
        visible: false

        Fade { anchors.fill: parent; color: Qt.alpha(Theme.backdrop, 0.6); lower: Theme.dimmer }
    }
    Item {
        objectName: "SafeArea"
        width: canvas.width
        height: canvas.height

        GamePlayScreen { objectName: "GamePlay_Screen"; anchors.fill: parent; canvasHeight: canvas.height }
        MainMenu { objectName: "MainMenu_Screen"; anchors.fill: parent }
    }

    LazyPanel { objectName: "Rules_Panel"; source: "screens/RulesPanel.qml" }
    LazyPanel { objectName: "RoomInfo_Panel"; source: "screens/RoomInfoPanel.qml" }
    LazyPanel { objectName: "Winner_Panel"; source: "screens/WinnerPanel.qml" }
    LazyPanel { objectName: "Fireworks_Panel"; source: "screens/Fireworks.qml" }
    LazyPanel { objectName: "Confetti_Panel"; source: "screens/Confetti.qml" }
    LazyPanel { objectName: "Setting_Panel"; source: "screens/SettingPanel.qml" }
    LazyPanel { objectName: "Language_Panel"; source: "screens/LanguagePanel.qml" }
    LazyPanel { objectName: "LoginChange_Panel"; source: "account/LoginChangePanel.qml" }
    LazyPanel { objectName: "Message_Panel"; source: "screens/MessagePanel.qml" }
    LazyPanel { objectName: "PNL_CoustomToast"; source: "screens/Toast.qml" }
    LazyPanel { objectName: "Progressbar_Panel"; source: "screens/BusyOverlay.qml" }
    LazyPanel { objectName: "Splash_Panel"; source: "screens/Splash.qml" }
}
