import QtQuick 2.12
import VNQML 1.0
import "Design"

// The work frame: background picture, status bar, work area and bottom bar.
Rectangle {
    id: root

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: Theme.clear

    Component.onCompleted: {
        background.source = wallpaper_url();
        m_para.software_title = "Tavrio " + m_para.software_vision;
    }

    Connections {
        target: cpp_signal
        onUpdate_vevodara_Backimg: background.source = wallpaper_url(strImageName)
    }

    Image {
        id: background
        objectName: "frameBackground"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    // The bars are parts of this document's type, not addresses: reading the work frame reads
    // them too, which the window does ahead of time on the engine's loader thread.
    VevOdaraWorkTopBar {
        id: topBar
        x: 0
        y: 0
        width: parent.width
        height: 90 * dShowRatio_H
    }
    VevOdaraWork {
        id: workArea
        x: 0
        y: topBar.height + 1 * dShowRatio_Min
        width: parent.width
        height: bottomBar.y - y
    }
    VevOdaraWorkBottomBar {
        id: bottomBar
        x: 0
        width: parent.width
        height: 90 * dShowRatio_H
        y: parent.height - height - 5 * dShowRatio_H
    }
}
