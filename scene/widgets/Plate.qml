import QtQuick

// A rounded fill. Always a gradient, since the software renderer blurs the corners of flat ones when scaled.
Rectangle {
    id: plate

    property color lower: color

    gradient: Gradient {
        GradientStop { position: 0; color: plate.color }
        GradientStop { position: 1; color: plate.lower }
    }
}
