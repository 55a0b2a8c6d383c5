import QtQuick 2.12
import ".."
import "../Tool"

// One row of a list page: a 780 x 80 cell with a dark text button, orange and ticked while
// current. Acts on release, so that a swipe through the list is a scroll and no choice.
Item {
    id: root

    property string text: ""
    property bool current: false
    property alias button: button

    signal chosen

    width: Theme.rowWidth * Theme.scaleW
    height: Theme.rowHeight * Theme.scaleH

    VButton_Text {
        id: button
        anchors.fill: parent
        anchors.margins: Theme.rowInset * Theme.scaleMin
        radius: Theme.rowRadius * Theme.scaleMin
        btn_text: root.text
        tag_color: Theme.text
        font_pSize: Theme.rowSize * Theme.scaleMin
        bkcolor: root.current ? Theme.current : Theme.boxFill
        border_color: Theme.boxFill
        isUsebkColorAsEnterColor: true
        cancelOnDrag: true
        onRelease: root.chosen()
    }

    Image {
        objectName: "rowTick"
        visible: root.current
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 30 * Theme.scaleW
        width: Theme.tickSize * Theme.scaleW
        height: Theme.tickSize * Theme.scaleH
        source: root.current ? Theme.tickImage : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
