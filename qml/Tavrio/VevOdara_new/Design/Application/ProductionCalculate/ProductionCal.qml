import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "production.js" as Production

// Production statistics: the total and the pieces of each recorded day.
ListFrame {
    id: root
    objectName: "productionPage"

    // The total as stored, never reduced as on the work screen's counter.
    title: qsTr("总数") + ": " + cpp_para.try_get_para("m_nProductionCount", "0")

    onBack: {
        // The set-points are already on the controller: coming back must not send them again.
        cpp_para.set_para("m_nNeedSetPara", "0");
        show_qml("qrc:/VevOdara_new/VevOdaraDesigner.qml", m_root);
    }

    ListModel {
        id: records
    }

    Component.onCompleted: {
        var rows = Production.rows(param_mge.get_production_data());
        for (var i = 0; i < rows.length; ++i)
            records.append(rows[i]);
    }

    Item {
        id: header
        x: 10 * dShowRatio_W
        width: 780 * dShowRatio_W
        height: 80 * dShowRatio_H
        Repeater {
            model: [qsTr("日期"), qsTr("加工次数")]
            delegate: Rectangle {
                x: (index === 0 ? 8 : 394) * dShowRatio_W
                y: 10 * dShowRatio_H
                width: 380 * dShowRatio_W
                height: 60 * dShowRatio_H
                radius: 5 * dShowRatio_Min
                color: Theme.boxFill
                border.color: Theme.accent
                border.width: 2 * dShowRatio_W
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: Theme.text
                    font.family: localFont.name
                    font.pixelSize: 20 * dShowRatio_Min
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "productionList"
        x: 10 * dShowRatio_W
        y: header.height
        width: 780 * dShowRatio_W
        height: parent.height - header.height - 10 * dShowRatio_H
        clip: true
        model: records
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            width: 15 * dShowRatio_W
            policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        delegate: Item {
            width: 780 * dShowRatio_W
            height: 80 * dShowRatio_H
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5 * dShowRatio_Min
                radius: 5 * dShowRatio_Min
                color: Theme.boxFill
                border.color: Theme.accent
                border.width: 2 * dShowRatio_W
                VText {
                    objectName: "productionRow"
                    anchors.fill: parent
                    tag: model.date
                    value: model.count
                    tag_width: width / 2
                    tag_color: Theme.text
                    value_color: Theme.text
                    text_size: 22 * dShowRatio_Min
                }
            }
        }
    }
}
