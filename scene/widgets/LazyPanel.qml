import QtQuick

// A hidden panel whose content is built when game code first shows it or looks into it.
Loader {
    property bool unloaded: true

    width: parent.width
    height: parent.height
    active: !unloaded
    visible: false
}
