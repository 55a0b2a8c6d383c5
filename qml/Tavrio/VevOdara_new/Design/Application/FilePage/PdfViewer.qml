import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import Tavrio.Pdf 1.0
import Navigation 1.0
import "../message.js" as Box

// A document full-screen: the page fitted to the width, swipe or the arrow keys to turn pages,
// the zoom key between the fitted width and twice it (then the page is dragged), the close key
// back to the page that opened it. A document that cannot be shown goes back with a message.
Rectangle {
    id: root
    objectName: "pdfViewer"

    readonly property string file: m_para.pdfFile
    readonly property string backUrl: m_para.pdfBackUrl
    property int zoom: 1
    // A horizontal swipe at least this long turns the page.
    readonly property real swipeDistance: 80 * dShowRatio_W

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: Theme.pageDark

    function leave() {
        view.close();
        show_qml(backUrl, m_root);
    }

    function failureText() {
        if (view.failure === PdfRenderClient.Encrypted)
            return qsTr("文件已加密,无法打开");
        if (view.failure === PdfRenderClient.Empty)
            return qsTr("文件为空,没有可显示的页面");
        return qsTr("无法打开此文件");
    }

    function fail() {
        // The box lives in the front layer: it stays when the page goes.
        Box.show("", failureText());
        leave();
    }

    // Zooms about the middle of what is shown.
    function setZoom(factor) {
        var cx = (flick.contentX + flick.width / 2) / view.width;
        var cy = (flick.contentY + flick.height / 2) / view.height;
        zoom = factor;
        flick.contentX = Math.max(0, Math.min(cx * view.width - flick.width / 2, flick.contentWidth - flick.width));
        flick.contentY = Math.max(0, Math.min(cy * view.height - flick.height / 2, flick.contentHeight - flick.height));
    }

    Flickable {
        id: flick
        objectName: "pdfFlick"
        width: parent.width
        height: parent.height - bar.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: root.zoom > 1 ? Flickable.HorizontalAndVerticalFlick : Flickable.VerticalFlick
        contentWidth: view.width
        contentHeight: Math.max(view.height, height)
        ScrollBar.vertical: ListScrollBar {
            view: flick
            fades: false
        }

        PdfView {
            id: view
            objectName: "pdfView"
            source: root.file
            width: flick.width * root.zoom
            height: Math.round(width * pageAspect)
            y: Math.max(0, (flick.height - height) / 2)
            onStatusChanged: {
                if (status === PdfView.Error)
                    root.fail();
            }
            onPageChanged: {
                flick.contentY = 0;
            }
        }

        // A swipe across the fitted page turns it; vertical drags scroll (the list takes them),
        // and a zoomed page is dragged instead.
        MouseArea {
            objectName: "pdfSwipeArea"
            width: flick.contentWidth
            height: flick.contentHeight
            enabled: root.zoom === 1
            property real startX: 0
            property real startY: 0
            onPressed: {
                startX = mouse.x;
                startY = mouse.y;
            }
            onReleased: {
                var dx = mouse.x - startX;
                if (Math.abs(dx) < root.swipeDistance || Math.abs(dx) < Math.abs(mouse.y - startY))
                    return;
                if (dx < 0)
                    view.nextPage();
                else
                    view.previousPage();
            }
        }
    }

    Text {
        objectName: "pdfLoading"
        anchors.centerIn: flick
        visible: view.status === PdfView.Loading
        text: qsTr("正在打开")
        color: Theme.text
        font.family: localFont.name
        font.pixelSize: 30 * dShowRatio_Min
    }

    Rectangle {
        id: bar
        objectName: "pdfBar"
        y: parent.height - height
        width: parent.width
        height: 70 * dShowRatio_H
        color: Theme.boxFill

        Row {
            anchors.centerIn: parent
            spacing: 12 * dShowRatio_W

            PdfKey {
                objectName: "pdfClose"
                width: 150 * dShowRatio_W
                bkcolor: Theme.danger
                border_color: Theme.danger
                btn_text: qsTr("关闭")
                onClick: root.leave()
            }
            PdfKey {
                objectName: "pdfPrevious"
                width: 110 * dShowRatio_W
                enabled: view.page > 0
                opacity: enabled ? 1 : 0.4
                btn_text: "◀"
                onRelease: view.previousPage()
            }
            Text {
                objectName: "pdfPageNumber"
                width: 150 * dShowRatio_W
                height: 56 * dShowRatio_H
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: view.pageCount > 0 ? (view.page + 1) + " / " + view.pageCount : ""
                color: Theme.text
                font.family: localFont.name
                font.pixelSize: 26 * dShowRatio_Min
            }
            PdfKey {
                objectName: "pdfNext"
                width: 110 * dShowRatio_W
                enabled: view.page + 1 < view.pageCount
                opacity: enabled ? 1 : 0.4
                btn_text: "▶"
                onRelease: view.nextPage()
            }
            PdfKey {
                objectName: "pdfZoom"
                width: 200 * dShowRatio_W
                btn_text: root.zoom > 1 ? qsTr("适应宽度") : qsTr("放大")
                onRelease: root.setZoom(root.zoom > 1 ? 1 : 2)
            }
        }
    }
}
