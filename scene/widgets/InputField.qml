import QtQuick
import Tavolux

// One line of typed text. The placeholder is localized when `placeholder` gives its key.
TapArea {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    property alias horizontalAlignment: input.horizontalAlignment
    property string placeholder
    // For a placeholder that game code sets: `hint.objectName: "…"`.
    readonly property alias hint: words
    readonly property bool editing: input.activeFocus

    signal changed
    signal accepted

    function stopEditing() {
        input.focus = false
    }

    width: Theme.buttonWidth
    height: Theme.controlHeight
    onClicked: input.forceActiveFocus()
    onVisibleChanged: stopEditing()

    Plate {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Qt.tint(Theme.cream, Qt.alpha(Theme.paper.lip, 0.5))
        lower: Theme.white
        rim: Theme.rim + 1
        rimColor: input.activeFocus ? Theme.gold.face : Theme.indigo.edge
    }
    Label {
        id: words

        objectName: field.placeholder
        localized: field.placeholder !== ""
        anchors.fill: input
        visible: input.displayText === ""
        color: Theme.grey.face
        alignment: input.horizontalAlignment
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        enabled: field.interactable && field.tappable
        clip: true
        color: Theme.ink
        selectionColor: Theme.violet.face
        // Arabic letters sit too high in a line that has the Latin font's metrics.
        font.family: /[\u0600-\u06ff]/.test(text) ? Theme.arabicFamily : Theme.latinFamily
        font { pixelSize: Theme.textBody; weight: Font.Black }
        verticalAlignment: TextInput.AlignVCenter
        onTextChanged: field.changed()
        onAccepted: field.accepted()
    }
}
