import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// The wallpaper of the work screen and the application view: eight tiles, the current one
// orange. A choice is stored at once and relayed to the screens that are open.
ListFrame {
    id: root
    objectName: "wallpaperPage"
    title: qsTr("壁纸设置")
    backUrl: Routes.settings

    readonly property var wallpapers: ["壁纸1.png", "壁纸2.png", "壁纸3.png", "壁纸4.png", "壁纸5.png", "壁纸6.png", "壁纸7.png", "bk_0.png"]
    property string current: cpp_para.try_get_para("backimg", "壁纸1.png")

    function choose(name) {
        current = name;
        cpp_para.set_para("backimg", name);
        cpp_tool.send_cmd("VevOdaraMotion", "Qml##set_backimg##" + name);
    }

    GridView {
        objectName: "wallpaperGrid"
        x: 20 * dShowRatio_W
        width: 4 * Theme.tileCellWidth * dShowRatio_W
        height: parent.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: Theme.tileCellWidth * dShowRatio_W
        cellHeight: Theme.tileCellHeight * dShowRatio_H
        model: root.wallpapers
        delegate: Item {
            width: Theme.tileCellWidth * dShowRatio_W
            height: Theme.tileCellHeight * dShowRatio_H
            VButton_Icon_Text_RM {
                objectName: "wallpaperTile" + index
                anchors.fill: parent
                anchors.margins: 20 * dShowRatio_Min
                anchors.bottomMargin: 45 * dShowRatio_Min
                radius: 2 * dShowRatio_Min
                color: modelData === root.current ? Theme.current : Theme.boxFill
                border.width: 4 * dShowRatio_Min
                border.color: color
                hoverenable: false
                tag: String(index + 1)
                tag_normal_color: Theme.text
                tag_checked_color: Theme.text
                font_pSize: 15 * dShowRatio_Min
                icon_src: Routes.images + modelData
                // Eight full-screen pictures: decoded off the main thread and kept at tile
                // size, so the page opens at once and holds no full-size copies.
                image.asynchronous: true
                image.sourceSize.width: 160 * dShowRatio_W
                image.sourceSize.height: 96 * dShowRatio_H
                onRelease: root.choose(modelData)
            }
        }
    }
}
