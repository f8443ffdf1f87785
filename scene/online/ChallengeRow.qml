import QtQuick
import Tavolux

// A stored challenge: who sent it, and its entry fee.
PlayerRow {
    ranked: false
    nameLabel.objectName: "TMP_GameCallange_RequestPopup_UserName_Text"
    coinLabel.objectName: "TMP_GameCallange_RequestPopup_CoinParent_RoomAmount_Text"

    IconButton { objectName: "Reject_Button"; tone: Theme.red; icon: "icons/close.svg" }
    Button {
        objectName: "Accept_Button"
        width: Theme.rowHeight
        height: Theme.iconSize
        radius: Theme.radiusMedium - Theme.rim
        icon: "icons/check.svg"
    }
}
