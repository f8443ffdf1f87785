import QtQuick
import Tavolux

// A playing piece. Game code scales the body; its parts undo that scale and grow by it instead, to stay crisp.
// The parts take no taps, and are disabled so that the search for what a tap hits passes them by.
Item {
    id: token

    readonly property real size: body.width * body.scale
    readonly property real unscale: 1 / Math.max(body.scale, 0.01)
    readonly property real ringScale: 1.8
    readonly property real pressedRingScale: 1.6

    function isInside(disc: Item, point: point): bool {
        const radius = disc.width / 2
        return Math.hypot(point.x - radius, point.y - radius) <= radius
    }

    function takesTap(from: Item, point: point): bool {
        return body.tappable && isInside(body, body.mapFromItem(from, point))
    }

    TapArea {
        id: body

        property int colorId
        readonly property Tone tone: Theme.seats[colorId]

        objectName: "Token_Sprites"
        x: -width / 2
        y: -height / 2
        width: 76
        height: width
        scale: 0.46
        tappable: false
        mask: QtObject {
            function contains(point: point): bool { return token.isInside(body, point) }
        }

        TapArea {
            id: ring

            objectName: "Ring"
            x: (body.width - width) / 2
            y: (body.height - height) / 2
            width: 61
            height: width
            scale: pressed || body.pressed ? token.pressedRingScale : token.ringScale
            visible: false
            // A ring reaches over its neighbours, but must not steal their taps.
            mask: QtObject {
                function contains(point: point): bool {
                    const isTaken = other => other !== token && other.takesTap(ring, point)
                    return token.isInside(ring, point) && !Array.from(token.parent.children).some(isTaken)
                }
            }

            Plate {
                anchors { centerIn: parent; alignWhenCentered: false }
                enabled: false
                width: ring.width / scale
                height: width
                scale: token.unscale / ring.scale
                radius: width / 2
                color: Qt.alpha(body.tone.light, 0.45)
                rim: Theme.rim
                rimColor: Qt.alpha(body.tone.face, 0.55)
            }
        }
        Sprite {
            objectName: "Chip"
            anchors { centerIn: parent; alignWhenCentered: false }
            enabled: false
            width: 1.26 * token.size
            scale: token.unscale
            visible: false
            art: "match/chip.svg"
        }
        Coats {
            // `inset` and `drop` are shares of the token's size.
            function disc(inset, drop, upper, lower) {
                const across = token.size * (1 - 2 * inset)
                const corner = (width - across) / 2
                const rect = Qt.rect(corner, corner + drop * token.size, across, across)
                return { rect: rect, radius: across / 2, upper: upper, lower: lower }
            }

            anchors { centerIn: parent; alignWhenCentered: false }
            enabled: false
            width: 2 * Math.ceil(token.size / 2) + 2 * Theme.lip
            height: width
            scale: token.unscale
            coats: {
                const tone = body.tone
                return [
                    disc(-0.04, 0.08, Theme.shade, Qt.alpha(Theme.ink, 0.22)),
                    disc(0, 0.05, tone.edge, tone.edge),
                    disc(0, -0.015, tone.edge, tone.edge),
                    disc(0.04, 0.05, tone.lip, tone.lip),
                    disc(0.04, -0.015, Theme.white, Theme.cream),
                    disc(0.1, -0.015, tone.lip, tone.edge),
                    disc(0.115, -0.02, tone.face, tone.lip),
                    disc(0.14, -0.04, Qt.tint(tone.face, Qt.alpha(tone.light, 0.6)), tone.face),
                    disc(0.27, -0.15, Qt.alpha(Theme.white, 0.4), Qt.alpha(Theme.white, 0))
                ]
            }
        }
        SeatMark {
            objectName: "Icon_Plus"
            anchors { centerIn: parent; alignWhenCentered: false; verticalCenterOffset: -1 }
            enabled: false
            width: token.size / 2
            scale: token.unscale
            colorId: body.colorId
        }
        Label {
            objectName: "DiceText"
            anchors { centerIn: parent; alignWhenCentered: false; verticalCenterOffset: -1 }
            enabled: false
            width: Math.ceil(token.size)
            height: width
            scale: token.unscale
            size: Math.max(Theme.textTiny, Math.round(token.size * 0.56))
            outline: body.tone.edge
        }
    }
}
