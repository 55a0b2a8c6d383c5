import QtQuick 2.12
import ".."
import "../Tool"

// The page of a settings or information panel: a white panel on the blue page, a title strip
// along its top and a close icon right of the strip (acts on click, emits close(); with
// closeUrl set it also returns to that page). Taps on the strip emit titleTapped().
// Children of a PanelFrame are laid out in page coordinates (the 800 x 480 layout): the strip
// takes the top 70 H, the panel ends 10 H above the bottom.
Rectangle {
    id: root

    property string title: ""
    property string closeUrl: ""
    default property alias content: contentArea.data
    property alias contentArea: contentArea
    property alias titleStrip: strip

    signal close
    signal titleTapped

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: Theme.panelPage

    Rectangle {
        id: panel
        objectName: "panel"
        x: Theme.panelInsetLeft * dShowRatio_Min
        y: Theme.panelInset * dShowRatio_Min
        width: parent.width - (Theme.panelInsetLeft + Theme.panelInsetRight) * dShowRatio_Min
        height: parent.height - 2 * Theme.panelInset * dShowRatio_Min
        radius: Theme.panelRadius * dShowRatio_Min
        color: Theme.panel

        Rectangle {
            id: strip
            objectName: "pageTitle"
            x: Theme.stripInset * dShowRatio_Min
            y: Theme.stripInset * dShowRatio_Min
            width: parent.width - x - Theme.stripRightGap * dShowRatio_Min
            height: Theme.stripHeight * dShowRatio_H
            radius: Theme.panelRadius * dShowRatio_Min
            color: Theme.panelTitle
            Text {
                objectName: "pageTitleText"
                anchors.fill: parent
                anchors.leftMargin: 20 * dShowRatio_Min
                anchors.rightMargin: 20 * dShowRatio_Min
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.title
                color: Theme.panelText
                font.family: localFont.name
                font.pixelSize: Theme.panelTitleSize * dShowRatio_Min
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.titleTapped()
            }
        }

        VColor_Icon {
            objectName: "closeIcon"
            x: strip.x + strip.width + 10 * dShowRatio_Min
            y: 2 * dShowRatio_Min
            width: Theme.closeSize * dShowRatio_W
            height: Theme.closeSize * dShowRatio_H
            offset: 4
            icon_src: "qrc:/VevOdara_new/Image/关闭.png"
            icon_checked_src: "qrc:/VevOdara_new/Image/关闭_check.png"
            onClick: {
                root.close();
                if (root.closeUrl !== "")
                    show_qml(root.closeUrl, m_root);
            }
        }
    }

    Item {
        id: contentArea
        objectName: "pageContent"
        anchors.fill: parent
    }
}
