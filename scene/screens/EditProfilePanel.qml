pragma ComponentBehavior: Bound
import QtQuick
import Tavolux

// The user's name, and the server's avatars to choose from.
Popup {
    id: popup

    component Heading: Caption {
        x: popup.padding
        width: popup.boxWidth - 2 * x
        height: Theme.textTitle
        size: Theme.textSmall + 2
        color: Theme.gold.light
        outline: Theme.ink
    }

    backdropName: "EmptyBack_Button"
    titleName: "TMP_Heading_EditProfile"
    closeName: "Close_Button"
    boxHeight: save.y + save.height + padding + Theme.lip

    Heading { id: nameHeading; objectName: "TMP_EditProfile_Name"; y: popup.contentTop - Theme.lip }
    InputField {
        id: input

        objectName: "TMP_EditProfile_UserName_InputField"
        anchors { left: nameHeading.left; right: nameHeading.right; top: nameHeading.bottom; topMargin: Theme.lip }
        // Unlike `maximumLength`, this never splits a character or shortens a longer name that the server gave.
        validator: RegularExpressionValidator { regularExpression: /.{0,20}/ }
    }
    Label {
        id: warning

        objectName: "TMP_EditProfile_UserName_Warning"
        anchors { left: input.left; right: input.right; top: input.bottom; topMargin: Theme.rim }
        height: Theme.textTitle
        visible: false
        size: Theme.textSmall
        color: input.interactable ? Theme.red.light : Theme.muted
        outline: Theme.ink
    }
    Heading { id: avatarHeading; objectName: "TMP_EditProfile_Avatar"; anchors.top: warning.bottom }
    Well {
        id: avatars

        objectName: "Profile_Parent"
        anchors { left: input.left; right: input.right; top: avatarHeading.bottom; topMargin: Theme.lip }
        height: 300

        ScrollView {
            objectName: "ScrollView"
            anchors { fill: parent; margins: Theme.lip; leftMargin: Theme.gap; rightMargin: Theme.gap }
            columns: 4
            spacing: 0
        }
    }
    Button {
        id: save

        objectName: "Save_Button"
        anchors { horizontalCenter: parent.horizontalCenter; top: avatars.bottom; topMargin: Theme.margin }
        caption: "TMP_Globle_Save_Button"
    }
}
