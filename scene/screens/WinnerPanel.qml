import QtQuick
import Tavolux

// The ranking at the end of a match. The box is as tall as the rows that game code shows.
Popup {
    id: popup

    titleName: "TMP_Heading_Winner"
    boxHeight: buttons.y + buttons.height + padding + Theme.lip

    Column {
        id: rows

        objectName: "PopUp"
        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        spacing: Theme.gap / 2

        WinnerRow { rank: 1; tone: Theme.yellow }
        WinnerRow { rank: 2 }
        WinnerRow { rank: 3 }
        WinnerRow { rank: 4 }
    }
    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        y: rows.y + rows.height + Theme.margin
        spacing: Theme.gap

        Button {
            objectName: "Watch_Button"
            width: home.width
            tone: Theme.blue
            icon: "icons/play.svg"
            caption: "TMP_NewWinner_Watch_Button"
        }
        Button {
            id: home

            objectName: "Home_Button"
            width: (rows.width - buttons.spacing) / 2
            icon: "icons/home.svg"
            caption: "TMP_NewWinner_Home_Button"
        }
    }
}
