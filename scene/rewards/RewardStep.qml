import QtQuick
import Tavolux

// One reward beside the watch-ads bar. Game code sets its picture and its amount.
Slab {
    id: slot

    required property int step
    required property real fillAmount
    property alias art: picture.art
    readonly property int earnedSteps: Math.round(fillAmount * 8)
    readonly property bool earned: step < earnedSteps

    objectName: "IMG_Reward_" + step
    x: parent.width / 2 + (step % 2 ? -width - 42 : 42)
    y: parent.height / 2 + 155 - 44 * step - height / 2
    width: 132
    height: Theme.rowHeight
    visible: false
    radius: Theme.radiusMedium
    tone: earned ? Theme.green : step === earnedSteps ? Theme.yellow : Theme.violet

    Sprite { id: picture; anchors.verticalCenter: parent.verticalCenter; x: Theme.lip; width: Theme.controlHeight }
    Label {
        objectName: "TXT_Reward"
        anchors { left: picture.right; right: parent.right; margins: Theme.rim; verticalCenter: parent.verticalCenter }
        // Room for one line only, so that a long amount shrinks and never wraps.
        height: Theme.textTitle
        size: Theme.textBody
        outline: slot.tone.edge
        shadow: true
    }
    Sprite { x: slot.width - width + Theme.lip; y: -Theme.gap; width: Theme.textTitle; visible: slot.earned; art: "icons/check.svg" }
}
