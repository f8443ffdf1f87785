import QtQuick
import Tavolux

// A game buddy in the friends panel.
FriendRow {
    caption: "TMP_GameBuddy_FriendsPopup_Invite_Button"
    rankLabel.objectName: "TMP_GameBuddy_FriendsPopup_Rank_Text"
    nameLabel.objectName: "TMP_GameBuddy_FriendsPopup_UserName_Text"
    coinLabel.objectName: "TMP_GameBuddy_FriendsPopup_CoinText"

    IconButton { objectName: "Remove_Button"; tone: Theme.red; icon: "icons/trash.svg" }
}
