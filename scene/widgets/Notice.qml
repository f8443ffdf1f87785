import QtQuick
import Tavolux

// A picture over a few words, for a page that has nothing else to show. `caption` is the text's key.
Column {
    id: notice

    property alias art: picture.art
    property string caption
    // For a text that game code sets: `label.objectName: "…"`.
    readonly property alias label: words

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.margin
    spacing: Theme.margin

    Sprite {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        width: 2 * Theme.rowHeight

        Sprite { anchors.centerIn: parent; z: -1; width: 1.6 * picture.width; art: "glow.svg"; resolution: 0.5; opacity: Theme.dimmedOpacity }
    }
    Label { id: words; objectName: notice.caption; localized: notice.caption !== ""; width: parent.width; color: Theme.cream }
}
