import QtQuick
import Tavolux

// Someone who can be invited. `caption` is the key of the button's text.
PlayerRow {
    property alias caption: invite.caption

    medals: false

    Button {
        id: invite

        objectName: "Invite_Button"
        width: 2 * Theme.iconSize
        height: Theme.iconSize
        radius: Theme.radiusMedium - Theme.rim
    }
}
