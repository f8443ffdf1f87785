import QtQuick
import Tavolux

Item { property bool vertical }
