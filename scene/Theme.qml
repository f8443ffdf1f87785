pragma Singleton
import QtQuick
import Tavolux

// Every colour, size and font of the game.
QtObject {
    readonly property color backdrop: "#1b1448"
    readonly property color ink: "#1a1040"
    readonly property color white: "#ffffff"
    readonly property color cream: "#fff6e0"
    readonly property color muted: "#b9adf0"
    readonly property color clear: "transparent"
    readonly property color dimmer: "#c00b0624"
    readonly property color shade: "#120a0420"
    readonly property color well: "#a0140c38"
    readonly property color hairline: "#30ffffff"
    readonly property color navy: "#2e367d"
    readonly property color offline: "#ff0f00"
    readonly property color tabInkOn: "#3b4a70"
    readonly property color tabInkOff: "#551b0c"

    readonly property Tone red: Tone { light: "#ff8266"; face: "#f0433a"; lip: "#b01f27"; edge: "#6e0f1c" }
    readonly property Tone green: Tone { light: "#86e65a"; face: "#2fb84f"; lip: "#17823a"; edge: "#0b4d26" }
    readonly property Tone yellow: Tone { light: "#ffe45e"; face: "#ffb414"; lip: "#d17c08"; edge: "#7d4003" }
    readonly property Tone blue: Tone { light: "#62c8ff"; face: "#2b8cf2"; lip: "#1759bd"; edge: "#0e3178" }
    readonly property Tone pink: Tone { light: "#ff8fc6"; face: "#ec4f9d"; lip: "#b02670"; edge: "#6b1247" }
    readonly property Tone violet: Tone { light: "#ae8cff"; face: "#7a55e8"; lip: "#5031b4"; edge: "#2c1873" }
    readonly property Tone gold: Tone { light: "#fff0a0"; face: "#ffc629"; lip: "#d98a0b"; edge: "#7d4003" }
    readonly property Tone grey: Tone { light: "#b4b0c9"; face: "#8883a3"; lip: "#5f5a7c"; edge: "#383354" }
    readonly property Tone indigo: Tone { light: "#5540bd"; face: "#35268a"; lip: "#241868"; edge: "#120a35" }
    readonly property Tone paper: Tone { light: "#ffffff"; face: "#fff6e0"; lip: "#dcc495"; edge: "#6b5230" }
    readonly property Tone tan: Tone { light: "#dcae74"; face: "#c8914f"; lip: "#966230"; edge: "#553314" }
    // By player id.
    readonly property list<Tone> seats: [red, green, yellow, blue]

    readonly property real radiusSmall: 10
    readonly property real radiusMedium: 16
    readonly property real radiusLarge: 26

    readonly property real gap: 12
    readonly property real margin: 18
    readonly property real rim: 2
    readonly property real lip: 6
    readonly property real iconSize: 44
    readonly property real controlHeight: 52
    readonly property real buttonWidth: 180
    readonly property real buttonHeight: 60
    readonly property real rowHeight: 68
    readonly property real popupWidth: 420
    readonly property real contentWidth: 444
    readonly property real boardUnit: 85

    readonly property int textTiny: 13
    readonly property int textSmall: 16
    readonly property int textBody: 20
    readonly property int textLarge: 24
    readonly property int textTitle: 30

    readonly property real dimmedOpacity: 0.55
    readonly property real pressedScale: 0.95
    readonly property int quick: 80
    readonly property int bob: 350

    // The layers of shade that a rounded box casts, as coats: they start lower and end below it, and the wider
    // ones, reaching further out, are fainter where only they lie.
    function shadow(box, radius, spread) {
        const layers = 5
        const cast = Qt.rect(box.x, box.y + spread * 0.8, box.width, box.height - spread * 0.2)
        const coats = []
        for (let layer = 0; layer < layers; ++layer) {
            const reach = spread * layer / layers
            const rect = Qt.rect(cast.x - reach, cast.y - reach, cast.width + 2 * reach, cast.height + 2 * reach)
            coats.push({ rect: rect, radius: radius + reach, upper: shade })
        }
        return coats
    }

    readonly property string latinFamily: "Nunito"
    readonly property string arabicFamily: "Noto Sans Arabic"
    readonly property string fontFolder: "FontAssets/_Using_Font_Assets/"
    readonly property string bodyFont: fontFolder + "English/Nunito_SDF_Black"
    readonly property string titleFont: fontFolder + "English/Nunito-Black_SDF_Shadow_For_Title"
    // Resource path -> family, outline and shadow.
    readonly property var fontAssets: {
        const outlines = {
            "Shadow_For_Title": ink,
            "Blue_Out_Line": blue.edge,
            "Yellow_Out_Line": yellow.edge,
            "Red_Out_Line": red.edge,
            "Pink_Out_Line": pink.edge
        }
        const assets = {}
        const add = (name, family, outline) => {
            assets[fontFolder + name] = { family: family, outline: outline, shadow: outline.a > 0 }
        }
        add("English/Nunito_SDF_Black", latinFamily, clear)
        add("Arabic/NotoSansArabic_SDF_Black", arabicFamily, clear)
        for (const style in outlines) {
            add("English/Nunito-Black_SDF_" + style, latinFamily, outlines[style])
            add("Arabic/NotoSansArabic_SDF_" + style, arabicFamily, outlines[style])
        }
        return assets
    }
}
