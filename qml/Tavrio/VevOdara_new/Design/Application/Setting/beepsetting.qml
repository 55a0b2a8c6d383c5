import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// The key click (read by every key at its next press) and the countdown beep, which the
// controller sounds and so is written to it at once.
PanelFrame {
    id: root
    objectName: "beeperPage"
    title: qsTr("蜂鸣设置")
    closeUrl: Routes.settings

    VCheckBox {
        objectName: "keyBeepCheck"
        x: 75 * dShowRatio_W
        y: 100 * dShowRatio_H
        width: 700 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("启用按键蜂鸣")
        para_name: "m_nEnableBtnBee"
    }
    VCheckBox {
        objectName: "countBeepCheck"
        x: 75 * dShowRatio_W
        y: 200 * dShowRatio_H
        width: 700 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("倒计时蜂鸣")
        para_name: "m_nEnableCountBee"
        onClick: cpp_tool.send_cmd("VevOdaraMotion", "Qml##CountBee##" + (checked ? "true" : "false"))
    }
}
