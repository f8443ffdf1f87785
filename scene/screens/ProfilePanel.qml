pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A player's card: the user's own, or that of someone in his match. The box grows with the parts that game code shows.
Popup {
    id: popup

    component Figure: Well {
        id: figure

        property alias icon: glyph.art
        property string caption
        property string valueName
        property alias valueColor: value.color

        width: (card.width - figures.spacing) / 2
        height: Theme.rowHeight + Theme.gap

        Caption {
            id: heading

            objectName: figure.caption
            x: Theme.gap
            y: Theme.lip
            width: figure.width - 2 * x
            height: Theme.textLarge
            size: Theme.textSmall
            color: Theme.muted
        }
        Sprite { id: glyph; x: Theme.lip; anchors.verticalCenter: value.verticalCenter }
        Label {
            id: value

            objectName: figure.valueName
            anchors { left: glyph.right; right: heading.right; leftMargin: Theme.lip }
            y: heading.y + heading.height + Theme.gap - Theme.rim
            // Too low for a second line, so that a long number shrinks and is not broken at a comma.
            height: size
            size: Theme.textLarge
        }
    }
    // Game code shows one of its two looks.
    component Relation: ButtonClickAnimation {
        id: relation

        property string caption

        width: (card.width - requests.spacing) / 2
        height: Theme.controlHeight
        opacity: 1

        Slab { objectName: "Green"; anchors.fill: parent; tone: Theme.green }
        Slab { id: red; objectName: "Red"; anchors.fill: parent; visible: false; tone: Theme.red }
        Caption {
            objectName: relation.caption
            anchors { fill: parent; margins: Theme.gap; topMargin: Theme.lip }
            outline: red.visible ? Theme.red.edge : Theme.green.edge
            shadow: true
        }
    }
    component Answer: IconButton {
        width: (block.width - Theme.lip) / 2
        height: block.height
        radius: Theme.radiusMedium
    }

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_Profile"
    closeName: "Close_Button"
    boxHeight: card.y + card.height + padding + Theme.lip

    Column {
        id: card

        x: popup.padding
        y: popup.contentTop
        width: popup.boxWidth - 2 * x
        spacing: Theme.gap

        Item {
            objectName: "Panel"
            width: card.width
            height: userName.y + userName.height

            Item {
                objectName: "BG"
                anchors.fill: parent

                Sprite { anchors.centerIn: avatar; width: avatar.width * 1.7; opacity: Theme.dimmedOpacity; art: "glow.svg"; resolution: 0.5 }
                Avatar {
                    id: avatar

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 132

                    IconButton {
                        objectName: "Edit_Button"
                        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.gap }
                        tone: Theme.green
                        icon: "icons/edit.svg"
                    }
                }
                Item {
                    id: userName

                    objectName: "UserNameParent"
                    y: avatar.height + Theme.lip
                    width: parent.width
                    height: Theme.iconSize

                    Label {
                        objectName: "TMP_Profile_Username_Text"
                        anchors.fill: parent
                        size: Theme.textTitle
                        outline: Theme.ink
                        shadow: true
                    }
                }
            }
        }
        Flow {
            id: figures

            objectName: "PlayerAllDataPerent"
            width: card.width
            spacing: Theme.gap

            Figure {
                objectName: "TotalCoinParent"
                width: diamonds.visible ? diamonds.width : card.width
                icon: "items/coin.svg"
                caption: "TMP_Profile_Coins"
                valueName: "TMP_Profile_PlayerAllData_TotalCoins_Text"
                valueColor: Theme.gold.light
            }
            Figure {
                id: diamonds

                objectName: "TotalDiamondParent"
                icon: "items/diamond.svg"
                caption: "TMP_Profile_Diamonds"
                valueName: "TMP_Profile_PlayerAllData_TotalDiamond_Text"
                valueColor: Theme.blue.light
            }
            Figure {
                objectName: "TwoPlayerWinsParent"
                icon: "menu/one-on-one.svg"
                caption: "TMP_Profile_TwoPlayerWins"
                valueName: "TMP_Profile_PlayerAllData_TwoPlayerWin_Text"
            }
            Figure {
                objectName: "FourPlayerWinsParent"
                icon: "menu/four-players.svg"
                caption: "TMP_Profile_FourPlayerWins"
                valueName: "TMP_Profile_PlayerAllData_FourPlayerWin_Text"
            }
            Item {
                objectName: "AppVersionParent"
                width: card.width
                height: Theme.textLarge

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.lip
                    layoutDirection: version.asset.family === Theme.arabicFamily ? Qt.RightToLeft : Qt.LeftToRight

                    Caption {
                        id: version

                        objectName: "TMP_Profile_AppVersion"
                        height: Theme.textLarge
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                    Label {
                        objectName: "TMP_Profile_PlayerAllData_AppVersion_Text"
                        height: version.height
                        size: version.size
                        color: version.color
                    }
                }
            }
        }
        Row {
            id: requests

            objectName: "RequestButtonPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: false
            spacing: Theme.gap

            Relation { id: block; objectName: "Block_Button"; caption: "TMP_Profile_Block_Button" }
            Relation { objectName: "AddBuddy_Button"; caption: "TMP_Globle_AddBuddy_AlreadySent_Button" }
            Row {
                objectName: "RequestStore_Panel"
                visible: false
                spacing: Theme.lip

                Answer { objectName: "Accept_Button"; tone: Theme.green; icon: "icons/check.svg" }
                Answer { objectName: "Reject_Button"; tone: Theme.red; icon: "icons/close.svg" }
            }
        }
    }
}
