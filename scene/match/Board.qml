pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// One picture for every choice of colours: they lie beneath it and show through its holes.
Item {
    id: board

    // Seat 0's colour; the others follow counter-clockwise.
    property int colorId

    width: 5.6 * Theme.boardUnit
    height: width

    SoftShadow { radius: Theme.radiusLarge; spread: Theme.gap }
    Repeater {
        model: Theme.seats.length

        Item {
            id: quarter

            required property int index
            readonly property Tone tone: Theme.seats[(board.colorId + index) % Theme.seats.length]

            x: board.width / 2
            y: board.height / 2
            rotation: -90 * index

            // The home column, then the start square.
            Patch { area: Qt.rect(-2.44, -0.27, 1.9, 0.54); color: quarter.tone.face }
            Patch { area: Qt.rect(-1.62, 0.27, 0.27, 0.54); color: quarter.tone.face }
            // The goal is the inner half of a square that stands on its corner.
            Patch { area: Qt.rect(-0.922, -0.382, 0.764, 0.764); color: quarter.tone.face; rotation: 45 }
            // The nest is turned back, so that all four are lit from above.
            Patch {
                area: Qt.rect(-2.7, 0.81, 1.89, 1.89)
                rotation: -quarter.rotation
                radius: Theme.radiusSmall
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.tint(quarter.tone.face, Qt.alpha(quarter.tone.light, 0.6)) }
                    GradientStop { position: 0.45; color: quarter.tone.face }
                    GradientStop { position: 1; color: Qt.tint(quarter.tone.face, Qt.alpha(quarter.tone.lip, 0.7)) }
                }
            }
        }
    }
    Sprite { width: board.width; art: "match/board.svg" }

    component Patch: Rectangle {
        // In board units from the centre, y down.
        property rect area

        x: area.x * Theme.boardUnit
        y: area.y * Theme.boardUnit
        width: area.width * Theme.boardUnit
        height: area.height * Theme.boardUnit
    }
}
