import Tavolux

// The second step of quick play: the rules, and the colour that starts the match.
SetUpPopup {
    titleName: "TMP_Heading_QuickPlay"

    VariantChoice { classicName: "BTN_Classic"; spanishName: "BTN_Spanish"; markPrefix: "" }
    ColorChoice { caption: "TMP_SetUp_ColorToStart" }
}
