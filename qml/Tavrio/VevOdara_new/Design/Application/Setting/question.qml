import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0

// The alarm codes and what to check for each.
PanelFrame {
    objectName: "questionPage"

    title: qsTr("常见问题")
    closeUrl: Routes.about

    Repeater {
        model: [[64, qsTr("E01:温度控头故障,航空插头没插紧或探温棒损坏")], [152, qsTr("E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F")], [250, qsTr("E03:电磁铁故障,接线脱落或损坏")], [316, qsTr("E04:应变片故障,接线脱落或损坏")], [370, qsTr("E05:休眠状态,1小时无任何操作自动进入休眠并停止加热")]]
        delegate: VText {
            objectName: "questionLine"
            x: 30 * dShowRatio_W
            y: modelData[0] * dShowRatio_H
            width: 740 * dShowRatio_W
            height: 60 * dShowRatio_H
            tag: ""
            tag_width: 5 * dShowRatio_W
            text_size: 18 * dShowRatio_Min
            value_align: "left"
            value: modelData[1]
        }
    }
}
