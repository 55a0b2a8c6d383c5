import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "history.js" as History
import Navigation 1.0

// Every pressing cycle on record, newest first, read a page at a time as the list is scrolled:
// the first screen comes as fast from half a million cycles as from ten. A tap shows the cycle.
ListFrame {
    id: root
    objectName: "historyPage"

    readonly property int pageSize: 30
    readonly property real rowHeight: 60 * dShowRatio_H
    property real lastId: 0
    property bool loading: false
    property bool complete: false

    title: qsTr("历史记录")
    backUrl: Routes.production

    ListModel {
        id: cycles
    }

    function loadMore() {
        if (loading || complete || typeof cpp_history === "undefined")
            return;
        loading = true;
        cpp_history.request_page(lastId, pageSize);
    }

    Component.onCompleted: loadMore()

    Connections {
        target: typeof cpp_history !== "undefined" ? cpp_history : null
        ignoreUnknownSignals: true
        onPage_ready: {
            if (beforeId !== root.lastId)
                return; // an answer for a list this page no longer shows
            for (var i = 0; i < rows.length; ++i)
                cycles.append({
                        "cycle": rows[i]
                    });
            if (rows.length > 0)
                root.lastId = rows[rows.length - 1].id;
            root.complete = rows.length < root.pageSize;
            root.loading = false;
            // A page that does not fill the screen is followed by the next at once.
            if (cycles.count * root.rowHeight <= list.height)
                root.loadMore();
        }
    }

    readonly property var columns: [{
            "text": qsTr("时间"),
            "width": 165
        }, {
            "text": qsTr("材质"),
            "width": 190
        }, {
            "text": qsTr("温度"),
            "width": 125
        }, {
            "text": qsTr("压制时间"),
            "width": 140
        }, {
            "text": qsTr("结果"),
            "width": 160
        }]

    Row {
        id: header
        x: 10 * dShowRatio_W
        height: 40 * dShowRatio_H
        Repeater {
            model: root.columns
            delegate: Text {
                width: modelData.width * dShowRatio_W
                height: header.height
                leftPadding: 10 * dShowRatio_W
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: modelData.text
                color: Theme.textSoft
                font.family: localFont.name
                font.pixelSize: 18 * dShowRatio_Min
            }
        }
    }

    Text {
        visible: cycles.count === 0 && root.complete
        anchors.centerIn: parent
        text: qsTr("暂无记录")
        color: Theme.textMuted
        font.family: localFont.name
        font.pixelSize: 22 * dShowRatio_Min
    }

    ListView {
        id: list
        objectName: "historyList"
        x: 10 * dShowRatio_W
        y: header.height
        width: 780 * dShowRatio_W
        height: parent.height - y - 10 * dShowRatio_H
        clip: true
        model: cycles
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar {
            view: list
        }
        onContentYChanged: {
            if (contentHeight > height && contentY + height > contentHeight - 5 * root.rowHeight)
                root.loadMore();
        }
        delegate: Item {
            id: row
            objectName: "historyRow_" + index
            readonly property var cycle: model.cycle
            readonly property string resultText: History.resultText(cycle.result)
            width: 780 * dShowRatio_W
            height: root.rowHeight
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3 * dShowRatio_Min
                radius: 5 * dShowRatio_Min
                color: area.pressed ? Theme.accentPressed : Theme.boxFill
                border.color: Theme.accent
                border.width: 1 * dShowRatio_W
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: [History.shortTime(row.cycle.started), row.cycle.material, History.temperature(row.cycle.setTemperature, row.cycle.temperatureUnit), History.seconds(row.cycle.pressedSeconds), row.resultText]
                    delegate: Text {
                        width: root.columns[index].width * dShowRatio_W
                        height: row.height
                        leftPadding: 10 * dShowRatio_W
                        rightPadding: 4 * dShowRatio_W
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData
                        color: index === 4 && row.cycle.result !== "completed" ? Theme.tip : Theme.text
                        font.family: localFont.name
                        font.pixelSize: 20 * dShowRatio_Min
                    }
                }
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: details.show(row.cycle)
            }
        }
    }

    // One cycle in full.
    Rectangle {
        id: details
        objectName: "historyDetails"
        property var cycle: null
        visible: cycle !== null
        anchors.fill: parent
        color: Theme.pageDark

        function show(c) {
            cycle = c;
        }

        MouseArea {
            anchors.fill: parent // nothing below reacts while the cycle is shown
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10 * dShowRatio_Min
            radius: 5 * dShowRatio_Min
            color: Theme.boxFill
            border.color: Theme.accent
            border.width: 2 * dShowRatio_W

            Grid {
                x: 15 * dShowRatio_W
                y: 10 * dShowRatio_H
                columns: 2
                columnSpacing: 20 * dShowRatio_W
                rowSpacing: 2 * dShowRatio_H
                flow: Grid.TopToBottom
                rows: 7
                Repeater {
                    model: details.cycle === null ? [] : [[qsTr("开始时间"), History.fullTime(details.cycle.started)], [qsTr("结束时间"), History.fullTime(details.cycle.ended)], [qsTr("用户"), details.cycle.user], [qsTr("材质"), details.cycle.material], [qsTr("设定温度"), History.temperature(details.cycle.setTemperature, details.cycle.temperatureUnit)], [qsTr("开始温度"), History.temperature(details.cycle.startTemperature, details.cycle.temperatureUnit)], [qsTr("结束温度"), History.temperature(details.cycle.endTemperature, details.cycle.temperatureUnit)], [qsTr("设定时间"), details.cycle.segments !== "" ? details.cycle.setSeconds + " s (" + details.cycle.segments.split(";").join(" / ") + ")" : details.cycle.setSeconds + " s"], [qsTr("压制时间"), History.seconds(details.cycle.pressedSeconds)], [qsTr("压力"), String(details.cycle.pressure)], [qsTr("结果"), History.resultText(details.cycle.result)], [qsTr("计数器"), details.cycle.counter === undefined || details.cycle.counter === null ? "—" : String(details.cycle.counter)], [qsTr("编号"), String(details.cycle.id)]]
                    delegate: VText {
                        objectName: "historyDetail_" + index
                        width: 365 * dShowRatio_W
                        height: 44 * dShowRatio_H
                        tag: modelData[0]
                        value: modelData[1]
                        tag_width: 150 * dShowRatio_W
                        tag_color: Theme.textSoft
                        value_color: Theme.text
                        text_size: 18 * dShowRatio_Min
                    }
                }
            }

            VButton_Text {
                objectName: "historyDetailsClose"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10 * dShowRatio_Min
                width: 160 * dShowRatio_W
                height: 50 * dShowRatio_H
                radius: 5 * dShowRatio_Min
                btn_text: qsTr("关闭")
                font_pSize: 20 * dShowRatio_Min
                tag_color: Theme.text
                bkcolor: Theme.accentDeep
                border_color: Theme.accent
                onRelease: details.cycle = null
            }
        }
    }
}
