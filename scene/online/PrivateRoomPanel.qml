import Tavolux

FeePopup {
    titleName: "TMP_Heading_SelectAmount_Friends"
    forFriends: true
    create { caption: "TMP_SelectAmount_Publlic_Create_Button"; icon: "icons/plus.svg" }
}
