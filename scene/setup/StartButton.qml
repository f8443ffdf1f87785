import QtQuick
import Tavolux

// The last section of a set-up panel.
Item {
    readonly property alias button: start

    width: parent.width
    height: start.height + Theme.lip

    Button {
        id: start

        objectName: "Start_Button"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width * 2 / 3
        icon: "icons/play.svg"
        caption: "TMP_SetUp_Start_Button"
    }
}
