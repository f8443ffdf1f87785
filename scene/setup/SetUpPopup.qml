import QtQuick
import Tavolux

// A popup as tall as the sections that are stacked in it.
Popup {
    id: popup

    default property alias sections: column.data

    backdropName: "EmptyBack_Button"
    closeName: "Back_Button"
    boxWidth: Theme.contentWidth - Theme.gap
    boxHeight: column.y + column.height + padding + Theme.lip
    content: Column {
        id: column

        x: popup.padding
        y: popup.contentTop - Theme.margin
        width: popup.boxWidth - 2 * x
        spacing: Theme.gap
    }
}
