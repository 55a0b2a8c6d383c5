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

    width: 800 * Theme.scaleW
    height: 480 * Theme.scaleH
    color: Theme.panelPage

    Rectangle {
        id: panel
        objectName: "panel"
        x: Theme.panelInsetLeft * Theme.scaleMin
        y: Theme.panelInset * Theme.scaleMin
        width: parent.width - (Theme.panelInsetLeft + Theme.panelInsetRight) * Theme.scaleMin
        height: parent.height - 2 * Theme.panelInset * Theme.scaleMin
        radius: Theme.panelRadius * Theme.scaleMin
        color: Theme.panel
    }

    Item {
        id: contentArea
        objectName: "pageContent"
        anchors.fill: parent
    }

    // Title strip and close icon lie above the page's content, so that no content can cover
    // the way back.
    Item {
        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
        Rectangle {
            id: strip
            objectName: "pageTitle"
            x: Theme.stripInset * Theme.scaleMin
            y: Theme.stripInset * Theme.scaleMin
            width: parent.width - x - Theme.stripRightGap * Theme.scaleMin
            height: Theme.stripHeight * Theme.scaleH
            radius: Theme.panelRadius * Theme.scaleMin
            color: Theme.panelTitle
            Text {
                objectName: "pageTitleText"
                anchors.fill: parent
                anchors.leftMargin: 20 * Theme.scaleMin
                anchors.rightMargin: 20 * Theme.scaleMin
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.title
                color: Theme.panelText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.panelTitleSize * Theme.scaleMin
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.titleTapped()
            }
        }

        VColor_Icon {
            objectName: "closeIcon"
            x: strip.x + strip.width + 10 * Theme.scaleMin
            y: 2 * Theme.scaleMin
            width: Theme.closeSize * Theme.scaleW
            height: Theme.closeSize * Theme.scaleH
            offset: 4
            icon_src: "qrc:/VNQML/Image/close_round.png"
            icon_checked_src: "qrc:/VNQML/Image/close_round_checked.png"
            onClick: {
                root.close();
                if (root.closeUrl !== "")
                    Host.pageWanted(root.closeUrl);
            }
        }
    }
}
