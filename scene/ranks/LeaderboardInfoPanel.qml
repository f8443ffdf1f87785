import Tavolux

// How the leaderboard is ranked.
NoticePopup {
    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_LeaderboardInfo"
    closeName: "Close_Button"
    art: "items/trophy.svg"
    caption: "TMP_Leaderboard_Info"
}
