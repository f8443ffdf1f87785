import Tavolux

FeePopup {
    titleName: "TMP_Heading_SelectAmount_Public"
    titleLocalized: false
    create { caption: "TMP_Globle_Start_Text"; icon: "icons/play.svg" }
}
