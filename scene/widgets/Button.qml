import QtQuick
import Tavolux

// A chunky button with an optional icon and a label: a localized one when `caption` gives its key.
ButtonClickAnimation {
    id: button

    property Tone tone: Theme.green
    property alias radius: slab.radius
    property alias lip: slab.lip
    property alias gloss: slab.gloss
    property alias icon: glyph.art
    property string caption
    // For a text that game code sets: `label.objectName: "…"`.
    readonly property alias label: words

    width: Theme.buttonWidth
    height: Theme.buttonHeight
    // Turns grey rather than faint, which would show its layers.
    opacity: 1

    Slab {
        id: slab

        anchors.fill: parent
        tone: button.interactable ? button.tone : Theme.grey
        lip: Math.min(Theme.lip, Math.round(button.height / 10))

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap / 2
            opacity: button.interactable ? 1 : Theme.dimmedOpacity

            Sprite {
                id: glyph

                anchors.verticalCenter: parent.verticalCenter
                width: art ? Math.round(button.height * 0.56) : 0
            }
            Label {
                id: words

                objectName: button.caption
                localized: button.caption !== ""
                width: text ? Math.min(implicitWidth, button.width - glyph.width - 2 * Theme.gap) : 0
                height: button.height - slab.lip - Theme.gap
                size: Math.min(Theme.textLarge, button.height * 0.42)
                outline: slab.tone.edge
                shadow: true
            }
        }
    }
}
