pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Fills the screen in place of an ad: a still with a close button, or a video that counts down to its reward.
Item {
    id: screen

    readonly property real posterSize: 260
    readonly property Tone tone: video.visible ? Theme.violet : Theme.blue

    Component.onCompleted: Viewport.addCover(screen)

    Dimmer {}
    Fade { anchors.fill: parent; color: screen.tone.face; lower: screen.tone.edge }
    Sprite { anchors.centerIn: poster; width: Theme.contentWidth; art: "rays.svg"; resolution: 0.5; opacity: Theme.dimmedOpacity }
    Sprite {
        id: poster

        anchors { centerIn: parent; verticalCenterOffset: -Theme.rowHeight }
        width: screen.posterSize
        art: video.visible ? "items/video.svg" : "items/lucky-dice.svg"
    }
    Caption {
        objectName: "TMP_Heading_StandIn_Ad"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: poster.top; margins: Theme.margin }
        width: Theme.popupWidth
        height: Theme.buttonHeight
        size: Theme.textTitle
        outline: screen.tone.edge
        shadow: true
    }
    Caption {
        id: notice

        objectName: "TMP_StandIn_Notice"
        anchors { horizontalCenter: parent.horizontalCenter; top: poster.bottom; margins: Theme.margin }
        width: Theme.popupWidth
        height: Theme.buttonHeight
        color: Theme.cream
    }
    Button {
        objectName: "Close_Button"
        anchors { horizontalCenter: parent.horizontalCenter; top: notice.bottom; margins: 2 * Theme.margin }
        caption: "TMP_StandIn_Continue_Button"
    }
    Column {
        id: video

        objectName: "Video"
        anchors { horizontalCenter: parent.horizontalCenter; top: notice.bottom; margins: Theme.margin }
        width: Theme.popupWidth
        spacing: Theme.gap

        Row {
            id: countdown

            property int length
            property int secondsLeft

            objectName: "Countdown"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Repeater {
                model: countdown.length

                Slab {
                    id: second

                    required property int index
                    readonly property int number: countdown.length - index

                    width: Theme.controlHeight
                    height: width
                    radius: width / 2
                    lip: Theme.lip / 2
                    tone: number > countdown.secondsLeft ? Theme.green
                        : number === countdown.secondsLeft ? Theme.gold : Theme.indigo

                    Label {
                        anchors.fill: parent
                        text: second.number
                        size: Theme.textLarge
                        outline: second.tone.edge
                    }
                }
            }
        }
        Caption {
            objectName: "TMP_StandIn_Video_Hint"
            width: parent.width
            height: Theme.iconSize
            size: Theme.textSmall
            color: Theme.cream
        }
        Button {
            objectName: "Skip_Button"
            anchors.horizontalCenter: parent.horizontalCenter
            height: Theme.controlHeight
            tone: Theme.grey
            caption: "TMP_StandIn_Skip_Button"
        }
    }
}
