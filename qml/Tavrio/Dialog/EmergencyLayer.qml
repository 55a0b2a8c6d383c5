import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// The emergency-stop overlay over the whole window: it swallows every tap while the press
// reports its emergency stop.
Rectangle {
    id: emergencyLayer

    visible: false
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
    }
    // The panel's documents are read only when first shown: see the window.
    Loader {
        width: 640
        height: 400
        anchors.centerIn: parent
        active: emergencyLayer.visible
        source: Routes.emergencyOverlay
    }
}
