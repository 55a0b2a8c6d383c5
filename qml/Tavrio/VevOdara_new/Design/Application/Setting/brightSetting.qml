import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// Screen brightness: every move of the slider is stored and applied at once.
PanelFrame {
    id: root
    objectName: "brightnessPage"
    title: qsTr("亮度调节")
    closeUrl: Routes.settings

    VSlider_3 {
        objectName: "brightnessSlider"
        width: 600 * dShowRatio_W
        height: 100 * dShowRatio_H
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        tag: qsTr("亮度")
        tag_width: 200 * dShowRatio_W
        fontsize: Theme.bodySize * dShowRatio_Min
        para_name: "m_nBright"
        min_value: 0
        max_value: 200
        decimal: 0
        ctrlColor: Theme.control
        circleWidth: 40 * dShowRatio_W
        circleHeight: 40 * dShowRatio_H
        Component.onCompleted: {
            // Nothing stored yet: the panel's default brightness.
            if (cpp_para.try_get_para("m_nBright", "") === "") {
                cur_value = 100;
                place(cur_value / max_value * travel);
            }
        }
        onMove: cpp_tool.send_cmd("tavrio", "Qml##SetBright##" + Math.round(cur_value))
    }
}
