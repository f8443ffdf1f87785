import QtQuick
import Tavolux

// Wrapping text in runs of colour and size: `markup` is what shows, `text` its plain copy.
Item {
    property string text
    property alias markup: runs.text
    property alias size: runs.font.pixelSize
    property alias color: runs.color
    // Sets light runs off from a light ground.
    property alias shadow: runs.styleColor
    property alias horizontalAlignment: runs.horizontalAlignment

    implicitWidth: runs.implicitWidth
    implicitHeight: runs.implicitHeight

    Text {
        id: runs

        anchors.fill: parent
        color: Theme.white
        font { family: Theme.latinFamily; pixelSize: Theme.textBody; weight: Font.Black }
        style: styleColor.a > 0 ? Text.Raised : Text.Normal
        styleColor: Theme.clear
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
}
