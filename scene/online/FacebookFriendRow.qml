import QtQuick
import Tavolux

// A Facebook friend in the friends panel.
FriendRow {
    caption: "TMP_FacebookFriends_Popup_Invite_Button"
    rankLabel.objectName: "TMP_FacebookFriends_Popup_Rank_Text"
    nameLabel.objectName: "TMP_FacebookFriends_Popup_UserName_Text"
    coinLabel.objectName: "TMP_FacebookFriends_Popup_CoinParent_CoinText"

    Rectangle {
        objectName: "On_Off_Image"
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.gap
        height: width
        radius: width / 2
        color: Theme.offline
    }
}
