import QtQuick
import Tavolux

// A player's plate: the picture at the screen's edge, the dice tray beside it, the name on the side away from the board.
Item {
    id: profile

    property int colorId
    property bool atRight
    property bool atTop
    property alias trayEmpty: watermark.visible
    readonly property Tone tone: Theme.seats[colorId]
    readonly property point trayCentre: Qt.point(x + slab.x + tray.x + tray.width / 2 + Theme.rim,
                                                 y + tray.y + tray.height / 2 + Theme.rim)

    // The x of a part that keeps `inset` from the plate's outer end.
    function fromEdge(inset: real, part: Item): real {
        return atRight ? width - inset - part.width : inset
    }

    width: 198
    height: 76

    Well {
        x: profile.fromEdge(48, this)
        y: profile.atTop ? Theme.gap - height : profile.height - Theme.gap
        width: 138
        height: 36
        radius: Theme.radiusSmall
        rimColor: profile.tone.lip
        rimLower: profile.tone.lip

        Label {
            objectName: "TMP_GamePlay_Player_PlayerNameOffline_Text"
            x: Theme.lip
            y: profile.atTop ? Theme.rim : Theme.gap
            width: parent.width - 2 * x
            height: parent.height - Theme.gap - Theme.rim
            size: Theme.textSmall
        }
    }
    Slab {
        id: slab

        x: profile.fromEdge(36, this)
        width: profile.width - 36
        height: profile.height
        tone: profile.tone
        radius: Theme.radiusMedium + Theme.rim
        lip: 2 * Theme.rim

        Well {
            id: tray

            x: profile.atRight ? y : parent.width - width - y
            y: 2 * Theme.rim
            width: 118
            height: parent.height - 2 * y
            radius: Theme.gap
            color: Qt.darker(profile.tone.edge, 1.3)
            lower: profile.tone.edge

            SeatMark { id: watermark; anchors.centerIn: parent; width: 34; opacity: 0.16; colorId: profile.colorId }
        }
    }
    Item {
        id: portrait

        objectName: "Profile_Parent"
        x: profile.fromEdge(0, this)
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: width

        Avatar { objectName: "ProfileBack_Button"; frameName: ""; width: portrait.width; tone: profile.tone; tappable: true }
    }
    Item {
        id: arrow

        objectName: "Arrow_Turn_Indicator"
        x: profile.fromEdge(profile.width + Theme.rim, this)
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: width
        visible: false
        transform: Scale { origin.x: arrow.width / 2; xScale: profile.atRight ? -1 : 1 }

        Sprite {
            objectName: "Indicator_Image"
            art: "match/turn-arrow.svg"

            SequentialAnimation on x {
                running: arrow.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: Theme.gap; duration: Theme.bob; easing.type: Easing.OutQuad }
                NumberAnimation { from: Theme.gap; to: 0; duration: Theme.bob; easing.type: Easing.InQuad }
            }
        }
    }
    Slab {
        objectName: "WinLeftTag"
        anchors { horizontalCenter: portrait.horizontalCenter; bottom: portrait.bottom; bottomMargin: -Theme.lip }
        width: portrait.width
        height: 28
        visible: false
        tone: won.visible ? Theme.gold : Theme.grey
        radius: Theme.radiusSmall
        lip: Theme.rim

        Tag { id: won; objectName: "TMP_Heading_GamePlay_Player_ImageTagWin"; outline: Theme.gold.edge }
        Tag { objectName: "TMP_Heading_GamePlay_Player_ImageTagLeft"; outline: Theme.grey.edge }
    }

    component Tag: Caption {
        anchors { fill: parent; leftMargin: Theme.rim; rightMargin: Theme.rim }
        visible: false
        size: Theme.textSmall
    }
}
