import QtQuick 2.12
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

    width: 800 * Theme.scaleW
    height: 480 * Theme.scaleH
    color: Theme.pageDark

    Image {
        anchors.fill: parent
        source: Theme.listBackground
    }

    Rectangle {
        id: titleBox
        objectName: "pageTitle"
        x: Theme.titleX * Theme.scaleMin
        y: Theme.titleY * Theme.scaleMin
        width: Theme.titleWidth * Theme.scaleW
        height: Theme.titleHeight * Theme.scaleH
        radius: Theme.titleRadius * Theme.scaleMin
        color: Theme.boxFill
        border.color: Theme.accent
        border.width: 2 * Theme.scaleW
        Text {
            objectName: "pageTitleText"
            anchors.fill: parent
            anchors.leftMargin: 15 * Theme.scaleMin
            anchors.rightMargin: 15 * Theme.scaleMin
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: root.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize * Theme.scaleMin
        }
    }

    Rectangle {
        id: backKey
        objectName: "backKey"
        x: titleBox.x + titleBox.width + 10 * Theme.scaleMin
        y: titleBox.y
        width: Theme.backWidth * Theme.scaleW
        height: Theme.titleHeight * Theme.scaleH
        radius: Theme.titleRadius * Theme.scaleMin
        color: Theme.danger
        Image {
            anchors.fill: parent
            source: "qrc:/VNQML/Image/key.png"
            smooth: true
            opacity: backArea.pressed ? 0.7 : 1.0
        }
        Image {
            anchors.fill: parent
            anchors.topMargin: 5 * Theme.scaleMin
            anchors.bottomMargin: 5 * Theme.scaleMin
            anchors.leftMargin: Math.min(52 * Theme.scaleMin, (parent.width - parent.height) / 2)
            anchors.rightMargin: anchors.leftMargin
            source: "qrc:/VNQML/Image/back.png"
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onPressed: Host.keyClick(true)
            onReleased: Host.keyClick(false)
            onCanceled: Host.keyClick(false)
            onClicked: {
                root.back();
                if (root.backUrl !== "")
                    Host.pageWanted(root.backUrl);
            }
        }
    }

    Item {
        id: contentArea
        objectName: "pageContent"
        y: Theme.listTop * Theme.scaleH
        width: parent.width
        height: parent.height - y
    }
}
