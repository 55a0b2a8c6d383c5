import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// Volume: the slider applies every move at once; the test button plays the announcement at
// the slider's volume.
PanelFrame {
    id: root
    objectName: "volumePage"
    title: qsTr("音量设置")
    closeUrl: Routes.settings

    VSlider_3 {
        id: slider
        objectName: "volumeSlider"
        x: 50 * dShowRatio_W
        y: 152 * dShowRatio_H
        width: 400 * dShowRatio_W
        height: 100 * dShowRatio_H
        tag: qsTr("音量")
        tag_width: 200 * dShowRatio_W
        fontsize: Theme.bodySize * dShowRatio_Min
        para_name: "m_nVolume"
        min_value: 0
        max_value: 40
        decimal: 0
        ctrlColor: Theme.control
        circleWidth: 40 * dShowRatio_W
        circleHeight: 40 * dShowRatio_H
        Component.onCompleted: {
            if (cpp_para.try_get_para("m_nVolume", "") === "") {
                cur_value = 20;
                place(cur_value / max_value * travel);
            }
        }
        onMove: cpp_tool.send_cmd("tavrio", "Qml##SetVolume##" + Math.round(cur_value))
    }

    VButton_Text {
        objectName: "volumeTestButton"
        x: 500 * dShowRatio_W
        y: 182 * dShowRatio_H
        width: 250 * dShowRatio_W
        height: 50 * dShowRatio_H
        btn_text: qsTr("播报音频")
        font_pSize: Theme.labelSize * dShowRatio_Min
        tag_color: Theme.textDark
        bkcolor: Theme.control
        onClick: {
            cpp_tool.send_cmd("VevOdaraMotion", "Qml##speeker");
            cpp_tool.send_cmd("tavrio", "Qml##SetVolume##" + Math.round(slider.cur_value));
        }
    }
}
