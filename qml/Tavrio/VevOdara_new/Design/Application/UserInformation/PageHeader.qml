import QtQuick 2.12
import VNQML 1.0
import "qrc:/VNQML/Tool/keyclick.js" as KeyClick

// Title box and back key across the top of the user pages.
Item {
    id: root

    property string title: ""
    signal back

    readonly property real s: dShowRatio_Min

    x: 15 * s
    y: 10 * s
    width: 610 * dShowRatio_W + 10 * s + 150 * dShowRatio_W
    height: 55 * dShowRatio_H

    Rectangle {
        id: titleBox
        width: 610 * dShowRatio_W
        height: parent.height
        radius: 4 * root.s
        color: "#000e33"
        border.color: "#3c73b4"
        border.width: 2 * dShowRatio_W
        VText {
            objectName: "pageTitle"
            anchors.fill: parent
            anchors.margins: 10 * root.s
            tag: root.title
            tag_width: width
            tag_color: "white"
            text_size: 25 * root.s
        }
    }

    Rectangle {
        objectName: "pageBack"
        x: titleBox.width + 10 * root.s
        width: 150 * dShowRatio_W
        height: parent.height
        radius: 4 * root.s
        color: "#d8262e"
        Image {
            anchors.fill: parent
            source: "qrc:/VevOdara_new/Image/键盘按钮.png"
            opacity: backArea.pressed ? 0.7 : 1.0
        }
        Image {
            anchors.fill: parent
            anchors.margins: 5 * root.s
            anchors.leftMargin: 52 * root.s
            anchors.rightMargin: 52 * root.s
            source: "qrc:/VevOdara_new/Image/键盘返回.png"
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onPressed: KeyClick.send(true)
            onReleased: KeyClick.send(false)
            onClicked: root.back()
        }
    }
}
