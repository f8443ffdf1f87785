pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The four colours: cards named "Red" to "Blue", or, when `numbered`, "Red_Button"… beside numbered marks.
Section {
    id: section

    property bool numbered: false
    property int chosenId: 0

    caption: "TMP_SetUp_Color"
    count: 4
    cardHeight: 104

    Repeater {
        model: ["Red", "Green", "Yellow", "Blue"]

        ChoiceCard {
            id: card

            required property int index
            required property string modelData

            objectName: section.numbered ? "" : modelData
            width: section.cardWidth
            height: section.cardHeight
            buttonName: named ? "Button" : modelData + "_Button"
            markName: named ? "Select_Image" : "Color_HighLighter_" + (index + 1)
            tickName: named ? "" : "Color_Selecter_" + (index + 1)
            tone: Theme.seats[index]
            restTone: named ? tone : Theme.violet
            onChosenChanged: if (chosen) section.chosenId = index

            Sprite { anchors.centerIn: pawn; width: parent.width; art: "glow.svg"; resolution: 0.5 }
            Pawn { id: pawn; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.lip; width: 62; colorId: card.index }
            Caption {
                objectName: "TMP_Color_" + card.modelData
                anchors { left: parent.left; right: parent.right; top: pawn.bottom; bottom: parent.bottom; margins: Theme.rim; topMargin: 0 }
                size: Theme.textSmall
                outline: card.outline
            }
        }
    }
}
