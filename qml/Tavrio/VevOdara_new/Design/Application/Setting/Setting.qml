import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0

// The settings list: one row per settings page, and the factory reset, which asks first.
ListFrame {
    id: root
    objectName: "settingPage"
    title: qsTr("设置")
    backUrl: "qrc:/VevOdara_new/Design/ApplicationDesigner.qml"

    readonly property string folder: "qrc:/VevOdara_new/Design/Application/Setting/"
    // [caption, page]; the last row has no page of its own.
    readonly property var rows: [[qsTr("语言设置"), "language.qml"], [qsTr("机器参数"), "CtrlTemperature.qml"], [qsTr("壁纸"), "CtrlBackground.qml"], [qsTr("屏幕亮度"), "brightSetting.qml"], [qsTr("音量设置"), "volumeSetting.qml"], [qsTr("蜂鸣设置"), "beepsetting.qml"], [qsTr("温湿度显示设置"), "showsetting.qml"], [qsTr("恢复出厂设置"), ""]]

    function ask_factory_reset() {
        cpp_para.set_para("m_strMessageTitle", qsTr("恢复出厂设置"));
        cpp_para.set_para("m_strMessageInfo", qsTr("将删除全部用户及设置,确定恢复出厂设置吗？"));
        cpp_para.set_para("m_strMessageCmd", "Qml##RestoreDefaultSet");
        cpp_para.set_para("m_strMessageCmdTo", "param_mge");
        add_qml("qrc:/Dialog/ShowMessageBox_question.qml", m_front);
    }
    function open_row(index) {
        if (rows[index][1] === "")
            ask_factory_reset();
        else
            show_qml(folder + rows[index][1], m_root);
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
