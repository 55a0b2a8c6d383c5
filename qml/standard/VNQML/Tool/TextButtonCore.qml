import QtQuick 2.12
import ".."

// The rounded text button shared by VButton_Text and its icon variants.
//   kind 0: label only; 1: image over the whole button, label centred beneath it;
//   2: square image at the left edge, label to its right.
Rectangle {
    id: root

    property string btn_text: qsTr("Text")
    property color tag_color: Theme.textDark
    property real font_pSize: height - 14 * Theme.scaleMin
    property color bkcolor: Theme.control
    property color border_color: Theme.controlBorder
    property string btn_icon: ""
    property int kind: 0
    property bool enterUsesBkColor: false
    property bool detectLongPress: false
    property alias label: label
    property alias image: image
    property alias mouseArea: area
    // A row of a list: a press that moves further than the platform's drag distance, in any
    // direction, is a swipe and triggers nothing, also where the list cannot move that way.
    property bool cancelOnDrag: false
    readonly property bool dragged: area.dragged

    // one gesture's counters
    property int clickCount: 0
    property int pressCount: 0

    signal click
    signal doubleclick
    signal buttonUp
    signal press
    signal release
    signal presslong

    implicitWidth: label.implicitWidth + 10 * Theme.scaleW
    implicitHeight: 30 * Theme.scaleH
    radius: height / 2
    color: bkcolor
    border.color: border_color

    Image {
        id: image
        visible: root.kind !== 0 && source != ""
        source: root.btn_icon
        x: root.kind === 2 ? 10 : 0
        width: root.kind === 2 ? root.height : root.width
        height: root.height
        fillMode: Image.PreserveAspectFit
        smooth: true
        z: root.kind === 1 ? 1 : 0
    }

    // A label longer or taller than the button (a long word in another language) shrinks to
    // fit it instead of running over the button's edge.
    readonly property real labelRoom: kind === 2 ? width - (image.x + image.width + 10) - 10 : width - 2 * Math.max(8, radius * 0.6)
    Text {
        id: label
        x: root.kind === 2 ? image.x + image.width + 10 : (root.width - width) / 2
        width: Math.max(0, Math.min(implicitWidth, root.labelRoom))
        height: root.height
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: Text.AlignVCenter
        text: root.btn_text
        color: root.tag_color
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.font_pSize * 0.75)
        fontSizeMode: Text.Fit
        minimumPointSize: Math.max(1, Math.min(8, root.font_pSize * 0.75))
    }

    Timer {
        id: tapTimer
        interval: 300
        onTriggered: {
            const taps = root.clickCount;
            root.clickCount = 0;
            if (taps === 1)
                root.click();
            else if (taps > 1)
                root.doubleclick();
        }
    }
    Timer {
        id: longTimer
        interval: 1000
        onTriggered: {
            if (root.pressCount === 1)
                root.presslong();
        }
    }

    MouseArea {
        id: area
        property point pressedAt
        property bool dragged: false
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: {
            if (!pressed || dragged || !root.cancelOnDrag)
                return;
            if (Math.abs(mouse.x - pressedAt.x) <= Qt.styleHints.startDragDistance && Math.abs(mouse.y - pressedAt.y) <= Qt.styleHints.startDragDistance)
                return;
            dragged = true;
            root.pressCount = 0;
            longTimer.stop();
            label.color = Qt.binding(function () { return root.tag_color; });
            root.color = Qt.binding(function () { return root.bkcolor; });
        }
        // Buttons that keep their colour under the finger keep its binding too: a row that
        // becomes current while touched must turn orange.
        onEntered: {
            if (!root.enterUsesBkColor)
                root.color = Theme.current;
        }
        onExited: root.color = Qt.binding(function () { return root.bkcolor; })
        onPressed: {
            dragged = false;
            pressedAt = Qt.point(mouse.x, mouse.y);
            Host.keyClick(true);
            label.color = root.enterUsesBkColor ? Theme.light : Theme.pressedText;
            if (root.detectLongPress) {
                root.pressCount += 1;
                if (root.pressCount === 1)
                    longTimer.restart();
            }
            root.press();
        }
        onReleased: {
            root.pressCount = 0;
            if (dragged) {
                Host.keyClick(false);
                return;
            }
            label.color = Qt.binding(function () { return root.tag_color; });
            root.buttonUp();
            root.release();
            Host.keyClick(false);
        }
        onCanceled: {
            root.pressCount = 0;
            label.color = Qt.binding(function () { return root.tag_color; });
            root.color = Qt.binding(function () { return root.bkcolor; });
            Host.keyClick(false);
        }
        onClicked: {
            if (dragged)
                return;
            root.clickCount += 1;
            if (root.clickCount === 1)
                tapTimer.restart();
        }
        // A double click reported by the pointer system is not counted as a tap.
        onDoubleClicked: {
            if (!dragged)
                root.doubleclick();
        }
    }
}
