import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "production.js" as Production
import "../message.js" as Message
import Navigation 1.0

// Production statistics: the total, the pieces of each recorded day, the last 30 days as a
// chart, the pieces of the last 30 days by material and by user, the way to the cycle history
// and the export of the history to the USB stick.
ListFrame {
    id: root
    objectName: "productionPage"

    // 0 the day list, 1 the chart, 2 by material and user. The chart and the shares are built
    // the first time they are shown: the page opens with the day list alone.
    property int view: 0
    readonly property real barHeight: 60 * dShowRatio_H
    property var chartDays: []
    property var materialShares: []
    property var userShares: []

    onViewChanged: {
        if (view === 1)
            chartLoader.active = true;
        else if (view === 2)
            sharesLoader.active = true;
    }

    // The total as stored, never reduced as on the work screen's counter.
    title: qsTr("总数") + ": " + cpp_para.try_get_para("m_nProductionCount", "0")

    onBack: {
        // The set-points are already on the controller: coming back must not send them again.
        cpp_para.set_para("m_nNeedSetPara", "0");
        show_qml(Routes.workFrame, m_root);
    }

    ListModel {
        id: records
    }

    Component.onCompleted: {
        var lines = param_mge.get_production_data();
        var rows = Production.rows(lines);
        for (var i = 0; i < rows.length; ++i)
            records.append(rows[i]);
        chartDays = Production.lastDays(lines, new Date(), 30);
        if (typeof cpp_history !== "undefined")
            cpp_history.request_breakdown(30);
    }

    Connections {
        target: typeof cpp_history !== "undefined" ? cpp_history : null
        ignoreUnknownSignals: true
        onBreakdown_ready: {
            root.materialShares = breakdown.materials;
            root.userShares = breakdown.users;
        }
        onExport_progress: progress.value = percent
        onExport_done: {
            progressDelay.stop();
            progress.visible = false;
            Message.show(qsTr("导出到U盘"), message);
        }
    }

    // The keys: three views of the statistics, the history and the export.
    Row {
        x: 10 * dShowRatio_W
        spacing: 5 * dShowRatio_W
        Repeater {
            model: [{
                    "name": "statsDays",
                    "text": qsTr("每日"),
                    "width": 135
                }, {
                    "name": "statsChart",
                    "text": qsTr("图表"),
                    "width": 135
                }, {
                    "name": "statsShares",
                    "text": qsTr("分类"),
                    "width": 135
                }, {
                    "name": "statsHistory",
                    "text": qsTr("历史记录"),
                    "width": 165
                }, {
                    "name": "statsExport",
                    "text": qsTr("导出到U盘"),
                    "width": 190
                }]
            delegate: VButton_Text {
                objectName: modelData.name
                width: modelData.width * dShowRatio_W
                height: 50 * dShowRatio_H
                radius: 5 * dShowRatio_Min
                btn_text: modelData.text
                font_pSize: 20 * dShowRatio_Min
                tag_color: Theme.text
                bkcolor: index === root.view ? Theme.accentDeep : Theme.boxFill
                border_color: Theme.accent
                onRelease: {
                    if (index < 3) {
                        root.view = index;
                    } else if (index === 3) {
                        show_qml(Routes.history, m_root);
                    } else if (typeof cpp_history !== "undefined" && !cpp_history.exporting) {
                        progress.value = 0;
                        progressDelay.restart();
                        cpp_history.export_to_stick();
                    }
                }
            }
        }
    }

    Item {
        id: dayView
        visible: root.view === 0
        y: root.barHeight
        width: parent.width
        height: parent.height - y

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
            // In the rows' inset: the bar never covers their border.
            ScrollBar.vertical: ListScrollBar {
                view: list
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

    Rectangle {
        id: chartView
        visible: root.view === 1
        x: 10 * dShowRatio_W
        y: root.barHeight
        width: 780 * dShowRatio_W
        height: parent.height - y - 10 * dShowRatio_H
        radius: 5 * dShowRatio_Min
        color: Theme.boxFill
        border.color: Theme.accent
        border.width: 2 * dShowRatio_W
        Text {
            x: 12 * dShowRatio_W
            y: 6 * dShowRatio_H
            text: qsTr("近30天每日件数")
            color: Theme.textSoft
            font.family: localFont.name
            font.pixelSize: 20 * dShowRatio_Min
        }
        Loader {
            id: chartLoader
            x: 12 * dShowRatio_W
            y: 40 * dShowRatio_H
            width: parent.width - 24 * dShowRatio_W
            height: parent.height - y - 6 * dShowRatio_H
            active: false
            sourceComponent: DayChart {
                objectName: "dayChart"
                days: root.chartDays
            }
        }
    }

    Loader {
        id: sharesLoader
        visible: root.view === 2
        x: 10 * dShowRatio_W
        y: root.barHeight
        width: 780 * dShowRatio_W
        height: chartView.height
        active: false
        sourceComponent: Row {
            spacing: 10 * dShowRatio_W
            ShareList {
                objectName: "materialShares"
                rowPrefix: "materialShare"
                width: 385 * dShowRatio_W
                height: chartView.height
                caption: qsTr("近30天按材质")
                shares: root.materialShares
            }
            ShareList {
                objectName: "userShares"
                rowPrefix: "userShare"
                width: 385 * dShowRatio_W
                height: chartView.height
                caption: qsTr("近30天按用户")
                shares: root.userShares
            }
        }
    }

    // The export shows its progress only when it takes longer than a second.
    Timer {
        id: progressDelay
        interval: 1000
        onTriggered: progress.visible = typeof cpp_history !== "undefined" && cpp_history.exporting
    }
    Rectangle {
        id: progress
        objectName: "exportProgress"
        property int value: 0
        visible: false
        anchors.centerIn: parent
        width: 500 * dShowRatio_W
        height: 110 * dShowRatio_H
        radius: 5 * dShowRatio_Min
        color: Theme.boxFillTranslucent
        border.color: Theme.accent
        border.width: 2 * dShowRatio_W
        MouseArea {
            anchors.fill: parent // the page waits for the export
        }
        Text {
            x: 20 * dShowRatio_W
            y: 12 * dShowRatio_H
            text: qsTr("正在导出…")
            color: Theme.text
            font.family: localFont.name
            font.pixelSize: 20 * dShowRatio_Min
        }
        Rectangle {
            x: 20 * dShowRatio_W
            y: 60 * dShowRatio_H
            width: parent.width - 40 * dShowRatio_W
            height: 26 * dShowRatio_H
            radius: 4 * dShowRatio_Min
            color: Theme.rateTrack
            Rectangle {
                width: parent.width * progress.value / 100
                height: parent.height
                radius: parent.radius
                color: Theme.accentSky
            }
        }
    }
}
