import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// The settings list: one row per settings page, and the factory reset, which asks first.
ListFrame {
    id: root
    objectName: "settingPage"
    title: qsTr("设置")
    backUrl: Routes.applicationFrame

    // [caption, page]; the last row has no page of its own.
    readonly property var rows: [[qsTr("语言设置"), Routes.language], [qsTr("机器参数"), Routes.machineParameters], [qsTr("壁纸"), Routes.wallpaper], [qsTr("屏幕亮度"), Routes.brightness], [qsTr("音量设置"), Routes.volume], [qsTr("蜂鸣设置"), Routes.beep], [qsTr("温湿度显示设置"), Routes.display], [qsTr("车间看板"), Routes.shopView], [qsTr("恢复出厂设置"), ""]]

    function ask_factory_reset() {
        Box.ask(qsTr("恢复出厂设置"), qsTr("将删除全部用户及设置,确定恢复出厂设置吗？"), "Qml##RestoreDefaultSet", "param_mge");
    }
    function open_row(index) {
        if (rows[index][1] === "")
            ask_factory_reset();
        else
            show_qml(rows[index][1], m_root);
    }

    ListView {
        id: list
        objectName: "settingList"
        x: 10 * dShowRatio_W
        width: Theme.rowWidth * dShowRatio_W
        height: parent.height - 10 * dShowRatio_H
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.rows.length
        ScrollBar.vertical: ListScrollBar {
            view: list
        }
        delegate: ListRow {
            objectName: "settingRow" + index
            text: root.rows[index][0]
            onChosen: root.open_row(index)
        }
    }
}
