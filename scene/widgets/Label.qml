import QtQuick
import Tavolux

// Plain text that wraps and shrinks to fit its box. For a title, set `fontAsset: Theme.titleFont`.
Item {
    id: label

    property alias text: letters.text
    // Game code fills in the text, with the objectName as its key, and picks the font asset.
    property bool localized: false
    property string fontAsset: Theme.bodyFont
    property int size: Theme.textBody
    property alias color: letters.color
    property color outline: asset.outline
    property bool shadow: asset.shadow
    // Qt.Align flags; centred along an axis that has none.
    property alias alignment: letters.alignment
    readonly property var asset: Theme.fontAssets[fontAsset]

    implicitWidth: letters.implicitWidth
    implicitHeight: letters.implicitHeight

    FittedText {
        id: letters

        x: -bleed
        y: -bleed
        width: Math.ceil(label.width) + 2 * bleed
        height: Math.ceil(label.height) + 2 * bleed
        bleed: Math.ceil(label.size * 0.5)
        font { family: label.asset.family; pixelSize: label.size; weight: Font.Black }
        outline: label.outline
        shadow: label.shadow
    }
}
