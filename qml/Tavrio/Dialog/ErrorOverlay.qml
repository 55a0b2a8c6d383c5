import QtQuick 2.12
import VNQML 1.0

// The error overlay's panel: the code and its tip, as the error layer (ErrorLayer) holds them.
OverlayPanel {
    Text {
        id: errorCodeText
        objectName: "errorCodeText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        text: "E" + errorLayer.code
        color: Theme.alarmText
        font.family: localFont.name
        font.pixelSize: 120
        font.bold: true
    }
    Text {
        objectName: "errorTipText"
        anchors.top: errorCodeText.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        horizontalAlignment: Text.AlignHCenter
        text: errorLayer.tips[errorLayer.code] || ""
        color: Theme.tip
        wrapMode: Text.WordWrap
        font.family: localFont.name
        font.pixelSize: 30
        // The longer languages shrink the tip instead of running out of the panel.
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
    }
}
