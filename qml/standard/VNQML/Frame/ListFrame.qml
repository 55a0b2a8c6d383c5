import QtQuick 2.12
import "../Tool/keyclick.js" as KeyClick
import ".."

// The page of a list (settings, language, wallpaper): dark picture, title box, red back key
// and, below them, the content area for the page's list. The back key acts on click and emits
// back(); with backUrl set it also returns to that page.
Rectangle {
    id: root

    property string title: ""
    property string backUrl: ""
    // Children of a ListFrame go into this area below the title (full width, to the bottom).
    default property alias content: contentArea.data
    property alias contentArea: contentArea
    property alias titleBox: titleBox

    signal back

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: Theme.pageDark

    Image {
        anchors.fill: parent
        source: Theme.listBackground
    }

    Rectangle {
        id: titleBox
        objectName: "pageTitle"
        x: Theme.titleX * dShowRatio_Min
        y: Theme.titleY * dShowRatio_Min
        width: Theme.titleWidth * dShowRatio_W
        height: Theme.titleHeight * dShowRatio_H
        radius: Theme.titleRadius * dShowRatio_Min
        color: Theme.boxFill
        border.color: Theme.accent
        border.width: 2 * dShowRatio_W
        Text {
            objectName: "pageTitleText"
            anchors.fill: parent
            anchors.leftMargin: 15 * dShowRatio_Min
            anchors.rightMargin: 15 * dShowRatio_Min
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: root.title
            color: Theme.text
            font.family: localFont.name
            font.pixelSize: Theme.titleSize * dShowRatio_Min
        }
    }

    Rectangle {
        id: backKey
        objectName: "backKey"
        x: titleBox.x + titleBox.width + 10 * dShowRatio_Min
        y: titleBox.y
        width: Theme.backWidth * dShowRatio_W
        height: Theme.titleHeight * dShowRatio_H
        radius: Theme.titleRadius * dShowRatio_Min
        color: Theme.danger
        Image {
            anchors.fill: parent
            source: "qrc:/VevOdara_new/Image/键盘按钮.png"
            smooth: true
            opacity: backArea.pressed ? 0.7 : 1.0
        }
        Image {
            anchors.fill: parent
            anchors.topMargin: 5 * dShowRatio_Min
            anchors.bottomMargin: 5 * dShowRatio_Min
            anchors.leftMargin: Math.min(52 * dShowRatio_Min, (parent.width - parent.height) / 2)
            anchors.rightMargin: anchors.leftMargin
            source: "qrc:/VevOdara_new/Image/键盘返回.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onPressed: KeyClick.send(true)
            onReleased: KeyClick.send(false)
            onCanceled: KeyClick.send(false)
            onClicked: {
                root.back();
                if (root.backUrl !== "")
                    show_qml(root.backUrl, m_root);
            }
        }
    }

    Item {
        id: contentArea
        objectName: "pageContent"
        y: Theme.listTop * dShowRatio_H
        width: parent.width
        height: parent.height - y
    }
}
