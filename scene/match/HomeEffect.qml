import QtQuick
import Tavolux

Item { property int colorId }
