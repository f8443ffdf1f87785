import QtQuick
import Tavolux

// The in-match menu.
Dropdown {
    component Entry: Button {
        width: parent.width
        height: Theme.controlHeight
    }

    Entry { objectName: "Rules_Button"; tone: Theme.blue; icon: "icons/book.svg"; caption: "TMP_MainMenu_Rules" }
    Entry { objectName: "Settings_Button"; tone: Theme.violet; icon: "icons/settings.svg"; caption: "TMP_Heading_Settings" }
    Entry { objectName: "Dice_Button"; tone: Theme.yellow; icon: "icons/dice.svg"; caption: "STR_MSG_Dice_Title" }
    Entry { objectName: "Leave_Button"; tone: Theme.red; icon: "icons/exit.svg"; caption: "TMP_GameMenu_Leave" }
}
