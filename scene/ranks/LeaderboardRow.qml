import QtQuick
import Tavolux

// One entry of the leaderboard; the user's own entry is drawn like any other.
PlayerRow {
    id: row

    tone: Theme.violet
    rankLabel.objectName: "TMP_LeaderBoard_PopUp_Rank_Text"
    nameLabel.objectName: "TMP_LeaderBoard_PopUp_UserName_Text"
    coinLabel.objectName: "TMP_LeaderBoard_PopUp_CoinParent_CoinText"

    Sprite { visible: row.rank === 1; art: visible ? "items/trophy.svg" : "" }
}
