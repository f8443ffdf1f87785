import QtQuick
import Tavolux

// How to play: the rules of the classic game, then what the Spanish one changes.
Popup {
    id: popup

    backdropName: "BTN_BackClick"
    titleName: "TMP_Heading_Rules"
    closeName: "BTN_Close"
    boxWidth: Theme.contentWidth
    boxHeight: height - 2 * Theme.rowHeight

    Item {
        objectName: "IMG_InnerPanel"
        anchors { fill: parent; margins: Theme.margin + Theme.lip; topMargin: popup.contentTop - Theme.gap }

        ScrollView {
            objectName: "SCV_RuleView"
            anchors.fill: parent

            Column {
                property bool rightToLeft

                objectName: "IMG_Rules"
                width: parent.width
                spacing: Theme.gap
                LayoutMirroring.enabled: rightToLeft
                LayoutMirroring.childrenInherit: true

                RuleCard { topic: "Goal"; art: "rules/goal.svg" }
                RuleCard { topic: "Enter"; art: "rules/enter.svg" }
                RuleCard { topic: "Move"; art: "rules/move.svg" }
                RuleCard { topic: "Capture"; art: "rules/capture.svg"; reward: 20 }
                RuleCard { topic: "Safe"; art: "rules/safe.svg" }
                RuleCard { topic: "Wall"; art: "rules/wall.svg" }
                RuleCard { topic: "Double"; art: "rules/double.svg" }
                RuleCard { topic: "Penalty"; art: "rules/penalty.svg" }
                RuleCard { topic: "Home"; art: "rules/home.svg"; reward: 10 }
                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    tone: Theme.blue
                    label { objectName: "TMP_Heading_Rules_Spanish"; localized: true }
                }
                Caption {
                    objectName: "TMP_Rules_Spanish"
                    width: parent.width
                    size: Theme.textSmall
                    color: Theme.cream
                }
                RuleCard { topic: "SpanishSafe"; art: "rules/spanish-safe.svg"; tone: Theme.blue }
                RuleCard { topic: "SpanishStart"; art: "rules/spanish-start.svg"; tone: Theme.blue; reward: 20 }
                RuleCard { topic: "SpanishDouble"; art: "rules/spanish-double.svg"; tone: Theme.blue }
            }
        }
    }
}
