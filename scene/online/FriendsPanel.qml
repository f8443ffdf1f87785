import QtQuick
import Tavolux

// The player's buddies and friends, to invite into a private room.
Popup {
    id: popup

    component Tab: FolderTab {
        opacity: 1
        offTone: Theme.violet
        inkOn: Theme.navy
        inkOff: Theme.white
    }
    component Page: ScrollView {
        anchors { fill: parent; margins: Theme.gap - Theme.rim }
    }

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_Friends"
    closeName: "Close_Button"
    boxWidth: Theme.contentWidth
    boxHeight: height - 2 * Theme.rowHeight

    Tabs {
        id: tabs

        anchors { left: list.left; right: list.right }
        y: popup.contentTop - Theme.lip

        Tab { objectName: "Facebook_Button"; caption: "TMP_Friends_New_Facebook_Button" }
        Tab { objectName: "GameBuddy_Button"; caption: "TMP_Friends_New_GameBuddy_Button" }
    }
    ListWell {
        id: list

        anchors.top: tabs.bottom

        Page {
            objectName: "GameBuddyFriends_Panel"
            notice: Notice {
                objectName: "Notice_Parent"
                art: "items/friends.svg"
                caption: "TMP_Friends_NoBuddies"
            }
        }
        Page {
            objectName: "FacebookFriends_Panel"
            notice: Notice {
                objectName: "Notice_Parent"
                art: "items/friends.svg"
                label.objectName: "TMP_Friends_New_Facebook_Notice_Text"

                Button {
                    objectName: "FacebookLogin_Button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    tone: Theme.blue
                    caption: "TMP_Friends_SignIn"
                }
            }
        }
    }
}
