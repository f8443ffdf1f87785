import QtQuick
import Tavolux

// The in-match menu. Game code puts "BG", a mere point, beside the menu button, and the list hangs from it.
Item {
    id: menu

    component Entry: Button {
        width: parent.width
        height: Theme.controlHeight
    }

    anchors.fill: parent

    Dimmer { objectName: "EmptyBack_Button" }
    Item {
        id: pivot

        objectName: "BG"

        Slab {
            x: Math.max(Theme.gap - pivot.x, Math.min(-1.5 * Theme.iconSize, menu.width - pivot.x - width - Theme.gap))
            y: Theme.gap
            width: entries.width + 2 * (Theme.gap + Theme.rim)
            height: entries.height + 2 * (Theme.gap + Theme.rim) + lip
            radius: Theme.radiusLarge
            gloss: 0

            TapArea { anchors.fill: parent }
            Column {
                id: entries

                anchors.centerIn: parent
                width: Theme.buttonWidth + Theme.margin
                spacing: Theme.gap - Theme.rim

                Entry { objectName: "Rules_Button"; tone: Theme.blue; icon: "icons/book.svg"; caption: "TMP_MainMenu_Rules" }
                Entry { objectName: "Settings_Button"; tone: Theme.violet; icon: "icons/settings.svg"; caption: "TMP_Heading_Settings" }
                Entry { objectName: "Dice_Button"; tone: Theme.yellow; icon: "icons/dice.svg"; caption: "STR_MSG_Dice_Title" }
                Entry { objectName: "Leave_Button"; tone: Theme.red; icon: "icons/exit.svg"; caption: "TMP_GameMenu_Leave" }
            }
        }
    }
}
