import Tavolux

// Pictures a variant of the rules by who may stand on a safe square.
Slab {
    id: square

    property bool shared

    width: 60
    height: 26
    tone: Theme.paper
    radius: Theme.radiusSmall
    lip: 2 * Theme.rim

    Pawn { x: square.shared ? -7 : 5; y: -30; width: 46 }
    Pawn { x: 17; y: -30; width: 46; colorId: 2; visible: square.shared }
}
