import QtQuick

// The shades of one glossy material, from its lit top to its outline.
QtObject {
    property color light
    property color face
    property color lip
    property color edge
}
