import QtQuick
import Tavolux

// The whole scene, from back to front. The splash is built before it, and laid over it.
Item {
    id: canvas

    anchors.fill: parent

    FillImage { objectName: "IMG_DicePreload"; visible: false }
    Backdrop { objectName: "Menu_Bg" }
    Backdrop {
        objectName: "GamePlay_Bg"
        visible: false

        Fade { anchors.fill: parent; color: Qt.alpha(Theme.backdrop, 0.6); lower: Theme.dimmer }
    }
    Item {
        id: safeArea

        objectName: "SafeArea"
        width: canvas.width
        height: canvas.height

        GamePlayScreen { objectName: "GamePlay_Screen"; anchors.fill: parent; canvasHeight: canvas.height }
        LazyPanel { objectName: "MatchMaking_Panel"; source: "online/MatchMakingPanel.qml" }
        MainMenu { objectName: "MainMenu_Screen"; anchors.fill: parent }
    }

    LazyPanel { objectName: "Computer_Panel"; source: "setup/ComputerPanel.qml" }
    LazyPanel { objectName: "Local_Panel"; source: "setup/LocalPanel.qml" }
    LazyPanel { objectName: "SelectPlayerSize_Panel"; source: "setup/PlayerSizePanel.qml" }
    LazyPanel { objectName: "SelectColor_Panel"; source: "setup/ColorPanel.qml" }
    LazyPanel { objectName: "SelectOnlineColor_Panel"; source: "online/OnlineColorPanel.qml" }
    LazyPanel { objectName: "PublicRoom_Panel"; source: "online/PublicRoomPanel.qml" }
    LazyPanel { objectName: "PrivateRoom_Panel"; source: "online/PrivateRoomPanel.qml" }
    LazyPanel { objectName: "JoinRoom_Panel"; source: "online/JoinRoomPanel.qml" }
    LazyPanel { objectName: "PNL_WatchAdsAndGetReward"; source: "rewards/WatchAdsPanel.qml" }
    LazyPanel { objectName: "ReferAndEarn_Panel"; source: "rewards/ReferPanel.qml" }
    LazyPanel { objectName: "ReferCodeEnter_Panel"; source: "rewards/ReferCodePanel.qml" }
    LazyPanel { objectName: "Friends_Panel"; source: "online/FriendsPanel.qml" }
    LazyPanel { objectName: "Leaderboard_Panel"; source: "ranks/LeaderboardPanel.qml" }
    LazyPanel { objectName: "PNL_LeaderboardInfo"; source: "ranks/LeaderboardInfoPanel.qml" }
    LazyPanel { objectName: "PNL_LeaderboardWithLeague"; source: "ranks/LeaguePanel.qml" }
    LazyPanel { objectName: "PNL_LastWeekResult"; source: "ranks/LastWeekResultPanel.qml" }
    LazyPanel { objectName: "PNL_LeagueInfo"; source: "ranks/LeagueInfoPanel.qml" }
    LazyPanel { objectName: "BonusAndReward_Panel"; source: "rewards/BonusPanel.qml" }
    LazyPanel { objectName: "BoostDice_Panel"; source: "match/BoosterPanel.qml" }
    LazyPanel { objectName: "Undo_Panel"; source: "online/UndoPanel.qml" }
    LazyPanel { objectName: "Chat_Panel"; source: "online/ChatPanel.qml" }
    LazyPanel { objectName: "Emoji_Panel"; source: "online/EmojiPanel.qml" }
    LazyPanel { objectName: "Gift_Panel"; source: "online/GiftPanel.qml" }
    LazyPanel { objectName: "GamePlaySetting_Panel"; source: "match/MatchMenu.qml" }
    LazyPanel { objectName: "RemovePlayer_Panel"; source: "match/RemovePlayerPanel.qml" }
    LazyPanel { objectName: "Challenges_Panel"; source: "online/ChallengesPanel.qml" }
    // Above the popups that send the player to the store.
    Item {
        id: shopScreens

        anchors.fill: safeArea

        LazyPanel { objectName: "LuckyDice_Panel"; source: "rewards/LuckyDicePanel.qml" }
        LazyPanel { objectName: "PNL_Inventory"; source: "rewards/InventoryScreen.qml" }
        LazyPanel { objectName: "PNL_ShowInventoryProduct"; source: "rewards/SkinPreviewPanel.qml" }
        LazyPanel { objectName: "PNL_InventoryCongratulation"; source: "rewards/SkinUnlockedPanel.qml" }
        LazyPanel { objectName: "PNL_InApp"; source: "rewards/StorePanel.qml" }
    }
    LazyPanel { objectName: "Login_Panel"; source: "account/LoginPanel.qml" }
    LazyPanel { objectName: "ConformGuestLogin_Panel"; source: "account/ConfirmGuestPanel.qml" }
    LazyPanel {
        objectName: "AskForConfirmation_Panel"
        source: "screens/LeavePanel.qml"
        // Beneath a winner panel that a match ended with, but over an update dialog that asks to quit.
        z: updateDialog.visible ? 1 : 0
    }
    LazyPanel { objectName: "Profile_Panel"; source: "screens/ProfilePanel.qml" }
    LazyPanel { objectName: "EditProfile_Panel"; source: "screens/EditProfilePanel.qml" }
    LazyPanel { objectName: "Rules_Panel"; source: "screens/RulesPanel.qml" }
    LazyPanel { objectName: "RoomInfo_Panel"; source: "screens/RoomInfoPanel.qml" }
    LazyPanel { objectName: "GameBuddyRequest_Panel"; source: "online/BuddyRequestPanel.qml" }
    LazyPanel { objectName: "GameBuddyCongratulation_Panel"; source: "online/NewBuddyPanel.qml" }
    LazyPanel { objectName: "Winner_Panel"; source: "screens/WinnerPanel.qml" }
    LazyPanel { objectName: "Fireworks_Panel"; source: "screens/Fireworks.qml" }
    LazyPanel { objectName: "Confetti_Panel"; source: "screens/Confetti.qml" }
    LazyPanel { objectName: "Setting_Panel"; source: "screens/SettingPanel.qml" }
    LazyPanel { objectName: "Language_Panel"; source: "screens/LanguagePanel.qml" }
    LazyPanel { objectName: "PNL_RewardCollection"; source: "rewards/RewardPanel.qml" }
    LazyPanel { objectName: "Confirmation_Panel"; source: "online/ConfirmationPanel.qml" }
    NotificationPanel { objectName: "Notification_Panel"; anchors.fill: parent; safeTop: safeArea.y }
    LazyPanel { objectName: "LoginChange_Panel"; source: "account/LoginChangePanel.qml" }
    LazyPanel { id: updateDialog; objectName: "Update_Panel"; source: "screens/UpdatePanel.qml" }
    // Over everything, a raised question too.
    Item {
        anchors.fill: parent
        z: 2

        LazyPanel { objectName: "Message_Panel"; source: "screens/MessagePanel.qml" }
        LazyPanel { objectName: "PNL_CoustomToast"; source: "screens/Toast.qml" }
        LazyPanel { objectName: "Progressbar_Panel"; source: "screens/BusyOverlay.qml" }
        LazyPanel { objectName: "PNL_AdBreak"; source: "rewards/AdBreakPanel.qml" }
        LazyPanel { objectName: "TestAd_Screen"; source: "standin/TestAdScreen.qml" }
        LazyPanel { objectName: "AdConsent_Sheet"; source: "standin/AdConsentSheet.qml" }
        LazyPanel { objectName: "Purchase_Sheet"; source: "standin/PurchaseSheet.qml" }
        LazyPanel { objectName: "GoogleSignIn_Sheet"; source: "standin/GoogleSignInSheet.qml" }
    }
}
