import QtQuick

// A square-cornered fill that fades from `color` down to `lower`.
Rectangle {
    id: fade

    property color lower

    gradient: Gradient {
        GradientStop { position: 0; color: fade.color }
        GradientStop { position: 1; color: fade.lower }
    }
}
