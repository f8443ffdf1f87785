pragma Singleton
import QtQuick

QtObject {
    readonly property color backdrop: "#1b1448"
}
