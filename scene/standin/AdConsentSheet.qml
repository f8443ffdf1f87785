import QtQuick
import Tavolux

// Asks whether the game may show ads.
StandInSheet {
    id: sheet

    titleName: "TMP_Heading_StandIn_Consent"
    bodyHeight: 2 * Theme.controlHeight
    confirm.caption: "TMP_StandIn_Consent_Allow"
    cancel.caption: "TMP_StandIn_Consent_Refuse"

    Caption {
        objectName: "TMP_StandIn_Consent_Text"
        x: sheet.padding
        y: sheet.bodyTop
        width: sheet.bodyWidth
        height: sheet.bodyHeight
        color: Theme.cream
    }
}
