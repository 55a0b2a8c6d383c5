import QtQuick 2.12
import VNQML 1.0

// A large touch key of the work screen: glyph or label, key click, a clear pressed state and
// `activated` when the finger is lifted on the key (sliding off cancels).
Rectangle {
    id: root

    property string label: ""
    property real labelSize: 40 * dShowRatio_Min
    property color baseColor: Theme.accentPressed
    property color pressedColor: Theme.accentBright
    property color labelColor: Theme.text
    property bool bold: true

    signal activated

    radius: 10 * dShowRatio_Min
    color: area.pressed ? pressedColor : baseColor
    border.color: area.pressed ? Theme.text : Theme.accent
    border.width: 2 * dShowRatio_Min
    opacity: enabled ? 1.0 : 0.35

    // The largest size whose line still fits the key's height, from the font's line height per
    // pixel of size: measuring the font at labelSize would prepare a font of that size for
    // every key, and the work screen's first frame would wait for each of them.
    readonly property real margin: 5 * dShowRatio_Min
    readonly property real fittedSize: Math.max(1, Math.min(labelSize, Math.floor((height - 2 * margin - Theme.lineHeightSlack) / Theme.lineHeightRatio)))

    // A long word ("Anwendungen") shrinks to the key instead of running over its border.
    Text {
        anchors.fill: parent
        anchors.margins: root.margin
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.label
        color: root.labelColor
        font.family: localFont.name
        font.bold: root.bold
        font.pixelSize: root.fittedSize * (area.pressed ? 1.15 : 1.0)
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: cpp_tool.send_cmd("tavrio", "Qml##Bee##1")
        onReleased: cpp_tool.send_cmd("tavrio", "Qml##Bee##0")
        onCanceled: cpp_tool.send_cmd("tavrio", "Qml##Bee##0")
        onClicked: root.activated()
    }
}
