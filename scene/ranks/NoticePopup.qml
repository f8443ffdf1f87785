import QtQuick
import Tavolux

// A popup that holds one `Notice` and grows with its text.
Popup {
    id: popup

    property alias art: notice.art
    property string caption

    boxWidth: Theme.popupWidth - 2 * Theme.margin
    boxHeight: contentTop + notice.height + 2 * padding

    Notice {
        id: notice

        anchors.verticalCenterOffset: Theme.lip
        width: popup.boxWidth - 2 * popup.padding
        caption: popup.caption
    }
}
