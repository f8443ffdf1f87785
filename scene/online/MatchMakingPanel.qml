pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The waiting room. Game code places the tiles, the VS tag and the pot for the kind of room.
Item {
    id: panel

    readonly property real headerHeight: 76

    Item {
        objectName: "BG"
        anchors.fill: parent

        Item {
            id: stage

            readonly property real room: panel.height - panel.headerHeight
            // From the centre to a tile, across and down.
            readonly property point reach: Qt.point(115, 100)

            x: (panel.width - width) / 2
            y: panel.headerHeight + (room - height) / 2
            width: Theme.contentWidth
            height: code.visible ? 778 : 640
            scale: Math.min(1, room / height)

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (lowerRow.visible ? 184 : 256) - height
                visible: !code.visible

                Sprite {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 260
                    height: lowerRow.visible ? 156 : 190
                    art: lowerRow.visible ? "menu/four-players.svg" : "menu/one-on-one.svg"
                }
                Ribbon {
                    visible: !pot.visible
                    label { objectName: "TMP_Heading_MatchMaking_Searching"; localized: true }
                }
                Ribbon {
                    visible: pot.visible
                    tone: Theme.green
                    label { objectName: "TMP_Heading_MatchMaking_Ready"; localized: true }
                }
            }
            // The origin of the VS tag and the pot.
            Item {
                x: stage.width / 2
                y: Theme.lip

                Item {
                    id: pot

                    objectName: "Total_Bg_Image"
                    visible: false
                    opacity: 0

                    Sprite { anchors.centerIn: chest; width: Theme.popupWidth; art: "rays.svg" }
                    Sprite {
                        id: chest

                        objectName: "Pot_Image"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: total.top; bottomMargin: -Theme.lip }
                        width: 116
                        art: "items/chest.svg"
                    }
                    Slab {
                        id: total

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Theme.gap
                        width: 104
                        height: Theme.iconSize
                        tone: Theme.gold
                        lip: Theme.lip / 2

                        Label {
                            objectName: "TMP_MatchMaking_Dynamic_Total_Coins"
                            anchors { fill: parent; leftMargin: Theme.lip; rightMargin: Theme.lip }
                            size: Theme.textLarge
                            outline: total.tone.edge
                            shadow: true
                        }
                    }
                }
                Sprite { objectName: "CenterVsTag"; width: 116; art: "online/versus.svg" }
            }
            // The origin of the tiles.
            Item {
                x: stage.width / 2
                y: 156

                Item {
                    objectName: "Profile_Parent"

                    Item {
                        objectName: "BG"

                        WaitingTile { objectName: "Player_0" }
                        WaitingTile { objectName: "Player_1"; tone: Theme.pink }
                        WaitingTile { id: lowerRow; objectName: "Player_2"; y: stage.reach.y + Theme.gap - height / 2; tone: Theme.blue }
                        WaitingTile { objectName: "Player_3"; y: lowerRow.y; tone: Theme.green }
                    }
                    Item {
                        objectName: "Invite_Parent"

                        Repeater {
                            model: 4

                            InviteSeat {
                                required property int index

                                objectName: "Invite_Button_" + index
                                x: (index % 2 === 0 ? -1 : 1) * stage.reach.x - width / 2
                                y: index < 2 ? -stage.reach.y - lowerRow.height / 2 : lowerRow.y
                                visible: false
                            }
                        }
                    }
                }
            }
            RoomCodeCard {
                id: code

                objectName: "CodeShare_Panel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 440
                visible: false
            }
            Button {
                id: start

                objectName: "StartGame_Button"
                anchors { top: code.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
                width: Theme.buttonWidth * 1.5
                height: Theme.rowHeight
                visible: false
                interactable: false
                tone: Theme.yellow
                icon: "icons/play.svg"
                caption: "TMP_MatchMaking_Start_Button"
            }
            Caption {
                objectName: "TMP_MatchMaking_Start_Hint"
                anchors { top: start.bottom; topMargin: Theme.gap }
                width: parent.width
                height: Theme.textTitle
                visible: start.visible && !start.interactable
                size: Theme.textSmall
                color: Theme.muted
            }
        }
        Item {
            objectName: "Title"
            width: panel.width
            height: panel.headerHeight

            // The notch fit grows it upwards, so its content keeps to the bottom.
            Bar {
                objectName: "BG"
                width: panel.width
                height: panel.headerHeight

                Item {
                    objectName: "OBJ_HeaderParent"
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    width: Theme.contentWidth + Theme.gap
                    height: panel.headerHeight

                    IconButton {
                        id: back

                        objectName: "Back_Button"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.controlHeight
                        tone: Theme.blue
                        icon: "icons/back.svg"
                    }
                    Label {
                        objectName: "TMP_Heading_MatchMaking_Dynamic"
                        anchors { fill: parent; margins: Theme.gap; leftMargin: back.width + Theme.gap; rightMargin: back.width + Theme.gap }
                        fontAsset: Theme.titleFont
                        size: Theme.textTitle
                    }
                }
            }
        }
    }
}
