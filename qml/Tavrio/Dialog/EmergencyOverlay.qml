import QtQuick 2.12
import VNQML 1.0

// The emergency-stop overlay's panel (main window).
OverlayPanel {
    Text {
        objectName: "emergencyText"
        anchors.fill: parent
        anchors.margins: 50
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: qsTr("急停")
        color: Theme.alarmText
        wrapMode: Text.WordWrap
        font.family: localFont.name
        font.pixelSize: 110
        font.bold: true
        // "PARADA DE EMERGÊNCIA" must stay inside the frame: the words shrink to fit.
        fontSizeMode: Text.Fit
        minimumPixelSize: 30
    }
}
