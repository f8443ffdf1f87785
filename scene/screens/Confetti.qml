pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// Paper in the players' colours, fluttering down the screen. One animation moves all of it.
Item {
    id: shower

    // From 0 to 1, in which time every piece falls a whole number of times.
    property real time

    NumberAnimation on time { from: 0; to: 1; duration: 24000; loops: Animation.Infinite; running: shower.visible }

    Repeater {
        model: 28

        Rectangle {
            required property int index
            // Irrational steps scatter the pieces evenly without a visible pattern.
            readonly property real lane: (index * Math.SQRT2) % 1
            readonly property real fall: (index * Math.LN2 + shower.time * (3 + index % 3)) % 1
            readonly property real sway: Math.sin(6 * Math.PI * fall + index)

            x: lane * shower.width + sway * Theme.margin
            y: fall * (shower.height + 2 * Theme.gap) - Theme.gap
            width: Theme.gap
            height: Theme.rim + Theme.lip * Math.abs(sway)
            rotation: 360 * (lane + 2 * fall)
            antialiasing: true
            color: Theme.seats[index % Theme.seats.length].light
        }
    }
}
