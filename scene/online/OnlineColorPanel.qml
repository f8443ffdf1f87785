import Tavolux

// The first step into a public room.
SetUpPopup {
    titleName: "TMP_Heading_PlayOnline"

    Sprite { width: parent.width; height: 150; art: "menu/four-players.svg" }
    ColorChoice {}
}
