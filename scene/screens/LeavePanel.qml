import Tavolux

// Asks before leaving a match, a waiting room or the app.
Question {
    titleName: "TMP_Heading_AskMeConfirmation"
    art: "menu/quick-play.svg"
}
