import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// Whether the status strips show the ambient temperature and humidity; the strips read the
// stored switches when they are next built.
PanelFrame {
    id: root
    objectName: "displayPage"
    title: qsTr("参数设置")
    closeUrl: Routes.settings

    VCheckBox {
        objectName: "showTemperatureCheck"
        x: 75 * dShowRatio_W
        y: 100 * dShowRatio_H
        width: 700 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("显示环境温度")
        // The strips show both until switched off.
        default_value: "1"
        para_name: "m_nEnableTempl"
        onClick: cpp_tool.send_cmd("tavrio", "Qml##SetShowTempl##" + (checked ? "true" : "false"))
    }
    VCheckBox {
        objectName: "showHumidityCheck"
        x: 75 * dShowRatio_W
        y: 200 * dShowRatio_H
        width: 700 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("显示环境湿度")
        default_value: "1"
        para_name: "m_nEnableHumidy"
        onClick: cpp_tool.send_cmd("tavrio", "Qml##SetShowHumidy##" + (checked ? "true" : "false"))
    }
}
