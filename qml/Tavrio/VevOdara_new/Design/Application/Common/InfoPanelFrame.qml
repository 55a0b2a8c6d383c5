import QtQuick 2.12
import VNQML 1.0

// The white panel frame of the small settings pages: title strip and close icon. The title
// strip reports taps, which some pages count to reveal their service controls.
Rectangle {
    id: root

    property string title: ""
    default property alias content: panel.data

    signal close
    signal titleTapped

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: "#4984DB"

    Rectangle {
        id: panel
        x: 12 * dShowRatio_Min
        y: 10 * dShowRatio_Min
        width: parent.width - 12 * dShowRatio_Min - 8 * dShowRatio_Min
        height: parent.height - 20 * dShowRatio_Min
        radius: 10 * dShowRatio_Min
        color: "white"

        Rectangle {
            objectName: "panelTitleStrip"
            x: 5 * dShowRatio_Min
            y: 5 * dShowRatio_Min
            width: parent.width - 5 * dShowRatio_Min - 80 * dShowRatio_Min
            height: 50 * dShowRatio_H
            radius: 10 * dShowRatio_Min
            color: "#cae0f9"
            z: 1
            Text {
                objectName: "panelTitle"
                anchors.fill: parent
                anchors.leftMargin: 15 * dShowRatio_W
                text: root.title
                color: "black"
                verticalAlignment: Text.AlignVCenter
                font.family: localFont.name
                font.pixelSize: 20 * dShowRatio_Min
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.titleTapped()
            }
        }

        VColor_Icon {
            objectName: "panelClose"
            x: parent.width - 80 * dShowRatio_Min + 10 * dShowRatio_Min
            y: 2 * dShowRatio_Min
            width: 60 * dShowRatio_W
            height: 60 * dShowRatio_H
            offset: 4
            z: 1
            icon_src: "qrc:/VevOdara_new/Image/关闭.png"
            icon_checked_src: "qrc:/VevOdara_new/Image/关闭_check.png"
            onClick: root.close()
        }
    }
}
