import QtQuick 2.12

// The full-screen list frame of the menu pages: wallpaper, title box and the red back key. The
// page's own content goes below the title.
Item {
    id: root

    property string title: ""
    // Where the content starts: under the title box.
    readonly property real contentTop: 75 * dShowRatio_H
    default property alias content: body.data

    signal back

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H

    Image {
        anchors.fill: parent
        source: "qrc:/VevOdara_new/Image/bk_0.png"
        fillMode: Image.Stretch
    }

    Rectangle {
        objectName: "pageTitleBox"
        x: 15 * dShowRatio_Min
        y: 10 * dShowRatio_Min
        width: 610 * dShowRatio_W
        height: 55 * dShowRatio_H
        radius: 4 * dShowRatio_Min
        color: "#000e33"
        border.color: "#3c73b4"
        border.width: 2 * dShowRatio_W
        Text {
            objectName: "pageTitle"
            anchors.fill: parent
            anchors.leftMargin: 10 * dShowRatio_W
            anchors.rightMargin: 10 * dShowRatio_W
            text: root.title
            color: "white"
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: localFont.name
            font.pixelSize: 25 * dShowRatio_Min
        }
    }

    Rectangle {
        objectName: "pageBack"
        x: 15 * dShowRatio_Min + 610 * dShowRatio_W + 10 * dShowRatio_Min
        y: 10 * dShowRatio_Min
        width: 150 * dShowRatio_W
        height: 55 * dShowRatio_H
        radius: 4 * dShowRatio_Min
        color: backArea.pressed ? "#e0353e" : "#c62828"
        Image {
            anchors.fill: parent
            source: "qrc:/VevOdara_new/Image/键盘按钮.png"
            opacity: 0.35
        }
        Image {
            anchors.centerIn: parent
            height: parent.height * 0.7
            width: height
            source: "qrc:/VevOdara_new/Image/键盘返回.png"
            fillMode: Image.PreserveAspectFit
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onPressed: cpp_tool.send_cmd("tavrio", "Qml##Bee##1")
            onReleased: cpp_tool.send_cmd("tavrio", "Qml##Bee##0")
            onClicked: root.back()
        }
    }

    Item {
        id: body
        y: root.contentTop
        width: root.width
        height: root.height - root.contentTop
    }
}
