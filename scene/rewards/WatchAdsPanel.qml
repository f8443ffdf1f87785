pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// A bar that each watched video fills by one step, with the rewards on both sides of it.
Popup {
    id: popup

    backdropName: "BTN_Back"
    closeName: "BTN_Close"
    titleName: "TMP_Heading_WatchAds"
    boxHeight: watch.y + watch.height + padding

    Caption {
        id: hint

        objectName: "TMP_WatchAds_Hint"
        x: popup.padding
        y: popup.contentTop - Theme.gap
        width: popup.boxWidth - 2 * x
        height: Theme.iconSize
        size: Theme.textSmall
        color: Theme.cream
    }
    Well {
        id: inner

        objectName: "IMG_Inner"
        x: popup.padding - Theme.gap / 2
        y: hint.y + hint.height + Theme.gap / 2
        width: popup.boxWidth - 2 * x
        height: 428

        Plate {
            objectName: "IMG_BarBg"
            anchors.horizontalCenter: parent.horizontalCenter
            y: inner.height / 2 - 153 - Theme.lip
            width: Theme.textTitle
            height: 352 + 2 * Theme.lip
            radius: width / 2
            color: Theme.ink
            lower: Theme.ink
            rim: Theme.rim
            rimColor: Theme.gold.lip

            Item {
                id: base

                objectName: "IMG_BaseOfBar"
                anchors { fill: parent; margins: Theme.lip }

                Plate {
                    id: filled

                    property real fillAmount

                    objectName: "IMG_FilledBar"
                    anchors.bottom: parent.bottom
                    width: base.width
                    height: base.height * fillAmount
                    radius: width / 2
                    color: Theme.green.light
                    lower: Theme.green.face
                }
                Repeater {
                    model: 7

                    Rectangle {
                        required property int index

                        y: (index + 1) * base.height / 8
                        width: base.width
                        height: Theme.rim
                        color: Theme.hairline
                    }
                }
            }
        }
        Repeater {
            model: 8

            RewardStep {
                required property int index

                step: index
                fillAmount: filled.fillAmount
            }
        }
        Sprite { objectName: "IMG_ArrowIndicatorForNextReward"; visible: false; art: "rewards/pointer.svg" }
    }
    Button {
        id: watch

        objectName: "BTN_WatchAD"
        anchors.horizontalCenter: parent.horizontalCenter
        y: inner.y + inner.height + Theme.gap
        width: 250
        icon: "icons/play.svg"
        caption: "TMP_WatchAds_Watch_Button"
    }
    Caption {
        objectName: "TMP_WatchAds_ComeBack"
        x: hint.x
        y: watch.y - Theme.lip
        width: hint.width
        height: Theme.textLarge
        visible: timer.visible
        size: Theme.textSmall
        color: Theme.muted
    }
    Label {
        id: timer

        objectName: "TXT_Timer"
        anchors { fill: watch; topMargin: Theme.margin }
        visible: false
        fontAsset: Theme.titleFont
        size: Theme.textTitle
        color: Theme.gold.light
    }
}
