import Tavolux

// Asks before a player is taken out of a pass-and-play match.
Question {
    backdropName: "EmptyBlack_Button"
    titleName: "TMP_Heading_RemovePlayer"
    titleLocalized: true
    textName: "TMP_RemovePlayer_Text"
    textLocalized: true
    yesName: "Yes"
    noName: "No"
    art: "items/friends.svg"
}
