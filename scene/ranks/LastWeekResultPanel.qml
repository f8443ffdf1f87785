import Tavolux

// How last week's league ended.
NoticePopup {
    backdropName: "BTN_Back"
    titleName: "TMP_Heading_LastWeekResult"
    closeName: "BTN_Close"
    art: "items/chest.svg"
    caption: "TMP_League_NoResult"
}
