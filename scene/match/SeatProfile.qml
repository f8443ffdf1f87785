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
        id: nameTab

        x: profile.fromEdge(48, this)
        y: profile.atTop ? Theme.gap - height : profile.height - Theme.gap
        width: 138
        height: 36
        radius: Theme.radiusSmall
        rimColor: profile.tone.lip
        rimLower: profile.tone.lip

        Name { objectName: "TMP_GamePlay_Player_PlayerNameOffline_Text"; atTop: profile.atTop }
        Name { objectName: "TMP_GamePlay_Player_PlayerName_Text"; atTop: profile.atTop; visible: false }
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

        Avatar {
            objectName: "ProfileBack_Button"
            frameName: ""
            width: portrait.width
            tone: profile.tone
            tappable: true

            FillImage {
                objectName: "ProfileTimerImage"
                anchors { fill: parent; margins: -Theme.rim }
                visible: false
                method: FillImage.Radial
                art: fillAmount > 0.3 ? "match/timer.svg" : "match/timer-late.svg"

                Sprite { z: -1; width: parent.width; art: "match/timer-track.svg" }
            }
        }
    }
    // Its own picture gives way to the last gift received.
    ButtonClickAnimation {
        property alias art: parcel.art

        objectName: "Gift_Button"
        x: profile.fromEdge(0, this)
        y: profile.atTop ? -height : profile.height
        z: 1
        width: 40
        height: width
        visible: false

        Plate {
            anchors.fill: parent
            radius: width / 2
            color: Theme.paper.light
            lower: Theme.paper.lip
            rim: Theme.rim
            rimColor: profile.tone.lip

            Sprite { id: parcel; anchors.centerIn: parent; width: 28 }
        }
    }
    BobbingArrow {
        objectName: "Arrow_Turn_Indicator"
        x: profile.fromEdge(profile.width + Theme.rim, this)
        anchors.verticalCenter: parent.verticalCenter
        mirrored: profile.atRight
    }
    // Where a buddy request's popup has its nearest corner.
    Item {
        objectName: "RequestPanelRectTransformPosition"
        x: profile.fromEdge(Theme.gap, this)
        y: profile.atTop ? profile.height + Theme.gap : -Theme.gap
    }
    // Takes the seat back from automatic play.
    Button {
        id: comeBack

        objectName: "Auto_Button"
        anchors.horizontalCenter: nameTab.horizontalCenter
        y: profile.atTop ? Theme.rim - height : profile.height - Theme.rim
        width: nameTab.width + Theme.gap
        height: 42
        visible: false
        caption: "TMP_GamePlay_ImBack_Button"
        label.visible: !spinner.visible

        Spinner { id: spinner; objectName: "IMG_Loading"; anchors.centerIn: parent; width: 30; visible: false }
    }
    BobbingArrow {
        objectName: "Arrow_Turn_IndicatorForAutoButton"
        x: profile.fromEdge(profile.width, this)
        anchors.verticalCenter: comeBack.verticalCenter
        width: 36
        mirrored: profile.atRight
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

    component Name: Label {
        property bool atTop

        x: Theme.lip
        y: atTop ? Theme.rim : Theme.gap
        width: parent.width - 2 * x
        height: parent.height - Theme.gap - Theme.rim
        size: Theme.textSmall
    }
    component Tag: Caption {
        anchors { fill: parent; leftMargin: Theme.rim; rightMargin: Theme.rim }
        visible: false
        size: Theme.textSmall
    }
}
