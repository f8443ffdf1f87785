pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Classic or Spanish rules.
Section {
    id: section

    property alias classicName: classic.buttonName
    property alias spanishName: spanish.buttonName
    // Each card's mark is named by this and the variant. Empty for cards without marks.
    property string markPrefix: "ButtonHighLighter_"

    component Variant: ChoiceCard {
        id: card

        property string variant
        property bool shared

        width: section.cardWidth
        height: section.cardHeight
        buttonName: variant + "_Button"
        markName: section.markPrefix && section.markPrefix + variant

        SafeSquare { id: square; x: Theme.lip + Theme.rim; y: 34; shared: card.shared }
        Caption {
            objectName: "TMP_SetUp_" + card.variant
            anchors { left: square.right; right: parent.right; top: parent.top; bottom: square.bottom; margins: Theme.lip }
            anchors { topMargin: Theme.margin; bottomMargin: 0 }
            size: Theme.textLarge
            outline: card.outline
            shadow: true
        }
        Caption {
            objectName: "TMP_SetUp_" + card.variant + "_Hint"
            anchors { left: parent.left; right: parent.right; top: square.bottom; bottom: parent.bottom; margins: 2 * Theme.rim }
            size: Theme.textTiny + 1
            outline: card.outline
        }
    }

    caption: "TMP_SetUp_Rules"
    cardHeight: 118

    Variant { id: classic; variant: "Classic" }
    Variant { id: spanish; variant: "Spanish"; shared: true }
}
