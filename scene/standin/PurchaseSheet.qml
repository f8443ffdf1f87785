import QtQuick
import Tavolux

// Names the product and its price, and takes a confirmation for a payment.
StandInSheet {
    id: sheet

    titleName: "TMP_Heading_StandIn_Purchase"
    bodyHeight: product.height + price.height + hint.height

    Label {
        id: product

        objectName: "TXT_Product"
        x: sheet.padding
        y: sheet.bodyTop
        width: sheet.bodyWidth
        height: Theme.textTitle
        color: Theme.muted
    }
    Label {
        id: price

        objectName: "TXT_Price"
        anchors { left: product.left; right: product.right; top: product.bottom }
        height: Theme.controlHeight
        size: Theme.textTitle
        color: Theme.gold.face
        outline: Theme.ink
    }
    Caption {
        id: hint

        objectName: "TMP_StandIn_Purchase_Hint"
        anchors { left: product.left; right: product.right; top: price.bottom }
        height: Theme.textTitle
        color: Theme.cream
    }
}
