import QtQuick
import Tavolux

// A list or grid that scrolls up and down. Children and spawned rows go into "Viewport/Content".
Item {
    id: view

    property alias columns: rows.columns
    property alias spacing: rows.spacing
    // Lies over the list and does not scroll.
    property alias notice: overlay.data
    default property alias content: rows.data
    readonly property int count: rows.children.length

    // Scrolled to within a screenful of the last row.
    signal nearingEnd

    function scrollToTop() {
        viewport.cancelFlick()
        viewport.contentY = 0
    }

    function scrollToBottom() {
        rows.forceLayout()
        viewport.cancelFlick()
        viewport.contentY = Math.max(0, viewport.contentHeight - viewport.height)
    }

    Flickable {
        id: viewport

        objectName: "Viewport"
        anchors.fill: parent
        contentHeight: rows.height + Theme.gap
        flickableDirection: Flickable.VerticalFlick
        clip: true
        onContentYChanged: if (contentY > 0 && contentY + 2 * height > contentHeight) view.nearingEnd()

        Grid {
            id: rows

            objectName: "Content"
            width: viewport.width
            columns: 1
            spacing: Theme.gap / 2
        }
    }
    Item { id: overlay; anchors.fill: parent }
    Rectangle {
        x: parent.width + width
        y: Math.max(0, Math.min(parent.height - height, viewport.visibleArea.yPosition * parent.height))
        width: 2 * Theme.rim
        height: Math.max(Theme.margin, viewport.visibleArea.heightRatio * parent.height)
        visible: rows.height > viewport.height
        radius: Theme.rim
        color: Theme.muted
    }
}
