import QtQuick
import Tavolux

TapArea { width: 112; height: 60; tappable: false }
