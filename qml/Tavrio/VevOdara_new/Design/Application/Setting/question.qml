import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0
import "qrc:/Dialog/errortips.js" as Tips

// The alarm codes and what to check for each.
PanelFrame {
    objectName: "questionPage"

    readonly property var tips: Tips.tips()

    title: qsTr("常见问题")
    closeUrl: Routes.about

    Repeater {
        model: [[64, tips["01"]], [152, tips["02"]], [250, tips["03"]], [316, tips["04"]], [370, tips["05"]]]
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
