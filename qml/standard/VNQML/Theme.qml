pragma Singleton
import QtQuick 2.12

// The look every screen shares: colours, text sizes, the font and the page metrics. Sizes are
// for the 800 x 480 layout; a page multiplies them as it does its own numbers (text sizes, radii
// and squares by scaleMin, widths by scaleW, heights by scaleH).
QtObject {
    // --- scale and font, set by the program for its window --------------------------------

    property real scaleW: 1
    property real scaleH: 1
    property real scaleMin: 1
    property string fontFamily: ""

    // --- colours ------------------------------------------------------------------------

    // Dark pages: the window, keyboards and set-point pages behind their pictures.
    readonly property color pageDark: "#000814"
    // Boxes on dark pages: title boxes, list rows, fields.
    readonly property color boxFill: "#000e33"
    readonly property color boxFillTranslucent: "#cc000e33"
    // The blue of frames, borders and focus: the panel's accent.
    readonly property color accent: "#3c73b4"
    readonly property color accentBright: "#3f8fdf"
    readonly property color accentDeep: "#1e5f9e"
    readonly property color accentPressed: "#1b4f8a"
    readonly property color accentSky: "#39a6ff"
    // The chosen one of a set: current list row, current wallpaper, pressed key.
    readonly property color current: "#ff8800"
    // Texts on dark boxes; secondary texts and captions.
    readonly property color text: "white"
    readonly property color textSoft: "#a9c8ee"
    readonly property color textMuted: "#7f8fa6"
    readonly property color textDark: "black"
    // Messages in boxes and tips of the error overlay.
    readonly property color message: "yellow"
    readonly property color tip: "#f6e70d"
    // Alarm and stop: the back key, the stop button, the error code.
    readonly property color danger: "#d8262e"
    readonly property color dangerPressed: "#a01820"
    readonly property color alarm: "#ff3b30"
    readonly property color alarmText: "red"
    // Start and "ready".
    readonly property color go: "#33b35a"
    readonly property color goPressed: "#1e7d3a"
    readonly property color keyOk: "#00d000"
    // Selected text in fields.
    readonly property color selection: "#808000"
    // Dimming layers under overlays and boxes.
    readonly property color dim: "#CC000000"
    readonly property color shade: "#55000000"
    // Panel pages (settings and information): light panel on a blue page.
    readonly property color panelPage: "#4984DB"
    readonly property color panel: "white"
    readonly property color panelTitle: "#cae0f9"
    readonly property color panelText: "black"
    // Sliders and light buttons on panel pages.
    readonly property color control: "#99c5ff"
    // Keys of the set-point pages, the segment keys and the work screen's strips.
    readonly property color keyFill: "#13345c"
    readonly property color keyFillPressed: "#2f6db0"
    readonly property color okKey: "#c8202a"
    readonly property color okKeyPressed: "#ff4a52"
    readonly property color segmentKey: "#163e6e"
    readonly property color segmentSelected: "#5fb4ff"
    readonly property color textOnLight: "#001a3a"
    readonly property color stripFill: "#22102a4a"
    readonly property color stripFillPressed: "#3a1e5f9e"
    readonly property color keyNavy: "#0f2f55"
    readonly property color stopKey: "#a51d24"
    readonly property color stopKeyPressed: "#e0353e"
    readonly property color rateTrack: "#33415a"
    // Dialogs and keyboards.
    readonly property color navy: "#102040"
    readonly property color neutral: "lightgray"
    readonly property color neutralBorder: "#b0b0b0"
    readonly property color keyboardFill: "#0a1a3d"
    readonly property color keypadFrame: "#B0C4DE"
    readonly property color keypadKey: "white"
    readonly property color keypadKeyPressed: "#e4eefb"
    readonly property color keypadOkKey: "#fff4e6"
    readonly property color keypadKeyBorder: "#8aa4c8"
    readonly property color keypadTextPressed: "blue"
    // Page indicator dots.
    readonly property color dotOn: "white"
    readonly property color dotOff: "grey"
    readonly property color clear: "transparent"
    // The component library's own: pop-up title band, fields, sliders, buttons and icons.
    readonly property color widgetTitle: "#102a5c"
    readonly property color light: "white"
    readonly property color inputBorder: "gray"
    readonly property color inputFill: "#1affffff"
    readonly property color tileFill: "#004488aa"
    readonly property color sliderFill: "#78b0f3"
    readonly property color sliderValue: "#203050"
    readonly property color controlBorder: "#67a0ff"
    readonly property color pressedText: "#00aa00"
    readonly property color icon: "#80BAFF"
    readonly property color iconHover: "#559ac6ff"
    // The fade over the edge of a list where rows are cut.
    readonly property color fadeEdge: "#dd000814"

    // --- text sizes (x scaleMin) ------------------------------------------------------

    readonly property real titleSize: 25 // list frame title
    readonly property real panelTitleSize: 20 // panel frame title
    readonly property real rowSize: 22 // list rows
    readonly property real bodySize: 20 // slider captions, message texts
    readonly property real labelSize: 14 // check boxes, fields and buttons of panel pages
    readonly property real tileSize: 14 // tile captions of the application menu
    // No text shrinks below this to fit its room: it wraps or is cut instead.
    readonly property real smallestTextSize: 14

    // The work screen keeps to six sizes and weights: it is what every start shows first, and
    // each size, bold or regular, is a font the panel prepares before that first frame.
    readonly property real workCaptionSize: 18 // captions of the bottom bar's boxes
    readonly property real workStatusSize: 25 // status bar, segment switch
    readonly property real workLabelSize: 30 // panel labels, material name; bold: key labels
    readonly property real workValueSize: 36 // bold: pressure level, set-point, unit, counter
    readonly property real workDigitsSize: 112 // bold: actual temperature and countdown

    // The panel font's line height is at most this many pixels per pixel of text size, plus
    // lineHeightSlack (its ascent and descent are each rounded up to whole pixels). Keys fit
    // their labels with it instead of preparing a font for every size they try.
    readonly property real lineHeightRatio: 1.448
    readonly property real lineHeightSlack: 2

    // --- metrics --------------------------------------------------------------------------

    // List frame: title box and back key.
    readonly property real titleX: 15 // x scaleMin
    readonly property real titleY: 10 // x scaleMin
    readonly property real titleWidth: 610 // x scaleW
    readonly property real titleHeight: 55 // x scaleH
    readonly property real titleRadius: 4 // x scaleMin
    readonly property real backWidth: 150 // x scaleW
    // The list area starts here (x scaleH).
    readonly property real listTop: 75
    // List rows: cell, inset of the button in it, radius, tick square.
    readonly property real rowWidth: 780 // x scaleW
    readonly property real rowHeight: 80 // x scaleH
    readonly property real rowInset: 5 // x scaleMin
    readonly property real rowRadius: 2 // x scaleMin
    readonly property real tickSize: 50
    // Panel frame: panel insets and radius, title strip, close icon.
    readonly property real panelInset: 10
    readonly property real panelInsetLeft: 12
    readonly property real panelInsetRight: 8
    readonly property real panelRadius: 10
    readonly property real stripInset: 5
    readonly property real stripRightGap: 80
    readonly property real stripHeight: 50
    readonly property real closeSize: 60
    // Tiles of the application menu and the wallpaper page.
    readonly property real tileCellWidth: 190
    readonly property real tileCellHeight: 180
    readonly property real scrollBarWidth: 15
    // The least room between a label and its value on one line (x scaleW).
    readonly property real labelGap: 10

    // --- images ---------------------------------------------------------------------------

    readonly property string listBackground: "qrc:/VNQML/Image/page.png"
    readonly property string tickImage: "qrc:/VNQML/Image/tick.png"
}
