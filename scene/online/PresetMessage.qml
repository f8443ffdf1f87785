import Tavolux

// One of the server's ready-made chat lines, in a list of two columns.
Button {
    width: parent ? (parent.width - Theme.lip) / 2 : 0
    height: Theme.iconSize
    tone: Theme.blue
    label.objectName: "Text"
}
