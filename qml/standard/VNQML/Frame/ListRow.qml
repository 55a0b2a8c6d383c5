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

    width: Theme.rowWidth * dShowRatio_W
    height: Theme.rowHeight * dShowRatio_H

    VButton_Text {
        id: button
        anchors.fill: parent
        anchors.margins: Theme.rowInset * dShowRatio_Min
        radius: Theme.rowRadius * dShowRatio_Min
        btn_text: root.text
        tag_color: Theme.text
        font_pSize: Theme.rowSize * dShowRatio_Min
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
        anchors.rightMargin: 30 * dShowRatio_W
        width: Theme.tickSize * dShowRatio_W
        height: Theme.tickSize * dShowRatio_H
        source: root.current ? Theme.tickImage : ""
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
