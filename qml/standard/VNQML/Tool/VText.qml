import QtQuick 2.12
import ".."

// A label and a value side by side; bound to a parameter when para_name is set (read only).
Item {
    id: root

    property string para_name: ""
    property string para_table: "General"
    property string tag: ""
    property var value: ""
    property real tag_width: 100 * Theme.scaleW
    property color tag_color: Theme.textDark
    property color value_color: Theme.textDark
    property real text_size: 12 * Theme.scaleW
    property string value_align: "center"
    property alias textl: leftText
    property alias textr: rightText

    // Room between a label and its value, so that they never touch; none without a label.
    readonly property real gap: tag !== "" ? Theme.labelGap * Theme.scaleW : 0
    // The line pitch of the main font at line height 0.7, whichever font draws the text: the
    // Latin font's lines are lower, and at 0.7 of them its lines would touch.
    readonly property real lineFactor: 0.7 * Theme.lineHeightRatio / Math.max(0.5, pitch.height / 100)

    implicitWidth: 200 * Theme.scaleW
    implicitHeight: 30 * Theme.scaleH

    function fresh_data() {
        if (para_name !== "")
            value = Host.read(para_name, "0");
    }

    Component.onCompleted: {
        if (value_align === "left")
            rightText.horizontalAlignment = Text.AlignLeft;
        else if (value_align === "right")
            rightText.horizontalAlignment = Text.AlignRight;
        else
            rightText.horizontalAlignment = Text.AlignHCenter;
        fresh_data();
    }

    FontMetrics {
        id: pitch
        font.family: Theme.fontFamily
        font.pixelSize: 100
    }

    Connections {
        target: Host
        onRefresh: root.fresh_data()
    }

    Text {
        id: leftText
        width: root.tag_width
        height: parent.height
        text: root.tag
        color: root.tag_color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        lineHeight: root.lineFactor
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.text_size * 0.75 * Theme.scaleMin)
    }
    Text {
        id: rightText
        x: root.tag_width + root.gap
        width: Math.max(0, parent.width - x)
        height: parent.height
        text: root.value === undefined || root.value === null ? "" : String(root.value)
        color: root.value_color
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        lineHeight: root.lineFactor
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.text_size * 0.75 * Theme.scaleMin)
    }
}
