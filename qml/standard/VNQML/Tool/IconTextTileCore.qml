import QtQuick 2.12
import ".."

// The icon tile with a caption shared by VButton_Icon_Text and VButton_Icon_Text_RM.
//   fillsImage false: a square image of the tile's height, centred; the tile acts at press.
//   fillsImage true: the image fills the tile; with useRMrect a press held for one second shows
//   a delete badge instead, the release of that press is swallowed, pressing the badge emits
//   pressrm and pressing the tile hides it.
Rectangle {
    id: root

    property bool bvisible: true
    property bool checkable: false
    property bool checked: false
    property bool hoverenable: true
    property int tag_posi_type: 0
    property string tag: ""
    property string tag_checked: ""
    property color tag_normal_color: Theme.textDark
    property color tag_checked_color: Theme.textDark
    property real font_pSize: 20 * Theme.scaleMin
    property string icon_src: "qrc:/VNQML/Image/none.png"
    property string icon_src_checked: "qrc:/VNQML/Image/none.png"
    property bool fillsImage: false
    // The caption's distance below the image and its vertical alignment differ by tile.
    property real captionTopPadding: tag_posi_type === 0 ? 5 * Theme.scaleW : 10 * Theme.scaleW
    property real captionGap: tag_posi_type === 0 ? 4 : 0
    property int captionVerticalAlignment: tag_posi_type === 0 ? Text.AlignVCenter : Text.AlignTop
    property bool useRMrect: false
    property bool bRMpimshow: false
    property int clickCount: 0
    // The press of this gesture waits to see whether it becomes a long press.
    property bool deferredPress: false
    property alias image: image
    property alias lbname: caption
    readonly property bool showsChecked: checkable && checked
    // The pressed image; a tile without one keeps its own image under the finger.
    readonly property string pressedSource: icon_src_checked === "qrc:/VNQML/Image/none.png" ? icon_src : icon_src_checked

    signal click
    signal click_checked
    signal press
    signal release
    signal pressrm

    visible: bvisible
    implicitHeight: 40 * Theme.scaleH
    implicitWidth: 1.3 * implicitHeight
    color: Theme.tileFill

    function restingSource() {
        return showsChecked ? icon_src_checked : icon_src;
    }

    Image {
        id: image
        width: root.fillsImage ? root.width - 2 * root.border.width : root.height
        height: root.fillsImage ? root.height - 2 * root.border.width : root.height
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        source: root.restingSource()
        fillMode: root.tag_posi_type === 0 ? Image.PreserveAspectFit : Image.Stretch
        smooth: true
        Behavior on scale {
            NumberAnimation {
                duration: 80
            }
        }
    }

    // A caption under the icon may use the gap between the tiles: "Metal sheet" and "Add
    // material" stay on one line, and a longer caption wraps and shrinks instead of being cut.
    readonly property real captionOverhang: tag_posi_type === 0 ? 70 * Theme.scaleW : 0
    Column {
        id: captionColumn
        x: (root.fillsImage ? 0 : image.x) - root.captionOverhang / 2
        y: root.tag_posi_type === 0 ? root.height : 0
        width: (root.fillsImage ? root.width : image.width) + root.captionOverhang
        topPadding: root.captionTopPadding
        spacing: 0
        Item {
            width: 1
            height: root.captionGap
        }
        Text {
            id: caption
            width: captionColumn.width
            // Room for two lines in either font.
            height: root.font_pSize * 4.2
            text: root.showsChecked ? root.tag_checked : root.tag
            color: root.showsChecked ? root.tag_checked_color : root.tag_normal_color
            // A long name (an operator's "Tshirt_white_cotton_large_front") shrinks no further
            // than the smallest text size of the panel, then takes a second line, broken inside
            // a word where it has no blank, and only then is cut with an ellipsis.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.Fit
            minimumPointSize: Math.max(1, Math.min(root.font_pSize, Theme.smallestTextSize * Theme.scaleMin))
            horizontalAlignment: root.tag_posi_type === 0 ? Text.AlignHCenter : Text.AlignLeft
            verticalAlignment: root.captionVerticalAlignment
            font.family: Theme.fontFamily
            font.pointSize: Math.max(1, root.font_pSize)
        }
    }

    Timer {
        id: holdTimer
        interval: 1000
        onTriggered: {
            if (root.clickCount === 1)
                root.bRMpimshow = !root.bRMpimshow;
        }
    }
    Timer {
        id: tapTimer
        interval: 300
        onTriggered: {
            if (root.clickCount === 1) {
                root.clickCount = 0;
                root.click();
            }
        }
    }

    MouseArea {
        id: area
        // A tile lies in a grid the finger swipes through: a press that moves further than the
        // platform's drag distance, in any direction, triggers nothing, also where the grid or
        // the pager cannot move that way.
        property point pressedAt
        property bool dragged: false
        anchors.fill: parent
        hoverEnabled: root.hoverenable
        onPositionChanged: {
            if (!pressed || dragged)
                return;
            if (Math.abs(mouse.x - pressedAt.x) <= Qt.styleHints.startDragDistance && Math.abs(mouse.y - pressedAt.y) <= Qt.styleHints.startDragDistance)
                return;
            dragged = true;
            holdTimer.stop();
            image.scale = 1.0;
            image.source = Qt.binding(root.restingSource);
        }
        onEntered: image.scale = 1.2
        onExited: {
            image.scale = 1.0;
            image.source = Qt.binding(root.restingSource);
        }
        onPressed: {
            dragged = false;
            pressedAt = Qt.point(mouse.x, mouse.y);
            Host.keyClick(true);
            image.scale = 0.9;
            root.clickCount += 1;
            root.deferredPress = root.useRMrect && root.clickCount === 1;
            if (root.deferredPress) {
                holdTimer.restart();
                return;
            }
            root.bRMpimshow = false;
            if (root.checkable)
                root.click_checked();
            else
                root.click();
            image.source = root.pressedSource;
            root.press();
        }
        onReleased: {
            if (dragged) {
                root.clickCount = 0;
                Host.keyClick(false);
                return;
            }
            if (root.bRMpimshow)
                return;
            image.scale = 1.0;
            image.source = Qt.binding(root.restingSource);
            if (root.checkable)
                root.checked = !root.checked;
            else
                root.checked = false;
            root.release();
            root.clickCount = 0;
            Host.keyClick(false);
        }
        onCanceled: {
            image.scale = 1.0;
            root.clickCount = 0;
            Host.keyClick(false);
        }
        onClicked: {
            // Only a deferred press becomes a click here; one that acted at press already did.
            if (dragged || !root.useRMrect || !root.deferredPress || root.bRMpimshow)
                return;
            root.clickCount += 1;
            if (root.clickCount === 1)
                tapTimer.restart();
        }
    }

    Rectangle {
        id: badge
        objectName: "deleteBadge"
        visible: root.bRMpimshow
        width: image.width / 2
        height: image.height / 2
        anchors.left: image.right
        anchors.top: image.top
        radius: 4 * Theme.scaleMin
        color: Theme.dim
        Image {
            anchors.fill: parent
            anchors.margins: parent.width * 0.12
            source: root.bRMpimshow ? "qrc:/VNQML/Image/close_round_checked.png" : ""
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        MouseArea {
            anchors.fill: parent
            onPressed: {
                Host.keyClick(true);
                root.pressrm();
            }
            onReleased: Host.keyClick(false)
        }
    }
}
