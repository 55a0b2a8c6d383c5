import QtQuick 2.12
import VNQML 1.0

// The overlay of a restart for a change of language: it holds off every tap while the work
// screen, already drawn beneath it, settles.
Rectangle {
    id: languageLock

    property string fontFamily: ""
    property real textScale: 1

    visible: false
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
    }
    Loader {
        anchors.centerIn: parent
        active: languageLock.visible
        sourceComponent: Text {
            text: qsTr("准备中")
            color: Theme.text
            font.family: languageLock.fontFamily
            font.pixelSize: 60 * languageLock.textScale
        }
    }
}
