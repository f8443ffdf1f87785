import QtQuick
import Tavolux

// A gift on its way over the table; game code lifts the picture off its shadow.
Item {
    property alias giftId: picture.giftId
    property real unit: 1

    width: 64
    height: width

    Sprite { objectName: "Shadow"; width: parent.width; opacity: Theme.dimmedOpacity; art: "shadow.svg" }
    GiftArt { id: picture; objectName: "Picture"; width: parent.width }
}
