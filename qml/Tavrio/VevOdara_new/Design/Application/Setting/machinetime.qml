import QtQuick 2.12
import VNQML 1.0
import "datelimits.js" as DateLimits
import Navigation 1.0

// The panel's date and time: six fields, each held to its range, the day to its month.
PanelFrame {
    id: root
    objectName: "machineTimePage"

    readonly property string aboutUrl: Routes.about
    // Fields fill in one by one at opening: the day limit follows only once all are there.
    property bool ready: false

    title: qsTr("系统日期时间设置")
    closeUrl: aboutUrl

    function fieldNumber(field) {
        return parseInt(field.textInput.text, 10);
    }

    function updateDayLimit() {
        if (!ready)
            return;
        var year = fieldNumber(yearField);
        var month = fieldNumber(monthField);
        if (!(year > 0) || !(month > 0))
            return;
        var limit = DateLimits.dayLimit(year, month);
        dayField.max_value_lmt = limit;
        if (fieldNumber(dayField) > limit)
            dayField.textInput.text = String(limit);
    }

    // "yyyy-M-d H:m:s", the form the clock command takes.
    function timeText() {
        var f = [yearField, monthField, dayField, hourField, minuteField, secondField].map(fieldNumber);
        return f[0] + "-" + f[1] + "-" + f[2] + " " + f[3] + ":" + f[4] + ":" + f[5];
    }

    function confirm() {
        var text = timeText();
        show_qml(aboutUrl, m_root);
        cpp_tool.send_cmd("tavrio", "Qml##SetMachineTime##" + text);
    }

    Component.onCompleted: {
        var now = new Date();
        yearField.textInput.text = String(now.getFullYear());
        monthField.textInput.text = String(now.getMonth() + 1);
        dayField.textInput.text = String(now.getDate());
        hourField.textInput.text = String(now.getHours());
        minuteField.textInput.text = String(now.getMinutes());
        secondField.textInput.text = String(now.getSeconds());
        ready = true;
        updateDayLimit();
    }

    Repeater {
        model: [[qsTr("日期年"), 10, 66], [qsTr("月"), 235, 66], [qsTr("日"), 500, 66], [qsTr("小时"), 10, 216], [qsTr("分"), 235, 216], [qsTr("秒"), 500, 216]]
        delegate: Text {
            x: (modelData[1] + 10) * dShowRatio_W
            y: modelData[2] * dShowRatio_H
            height: 32 * dShowRatio_H
            verticalAlignment: Text.AlignVCenter
            text: modelData[0]
            color: Theme.panelText
            font.family: localFont.name
            font.pixelSize: 18 * dShowRatio_Min
        }
    }

    TimeField {
        id: yearField
        objectName: "timeYear"
        x: 10 * dShowRatio_W
        y: 100 * dShowRatio_H
        min_value_lmt: 2000
        max_value_lmt: 2037
        onText_changed: root.updateDayLimit()
    }
    TimeField {
        id: monthField
        objectName: "timeMonth"
        x: 235 * dShowRatio_W
        y: 100 * dShowRatio_H
        min_value_lmt: 1
        max_value_lmt: 12
        onText_changed: root.updateDayLimit()
    }
    TimeField {
        id: dayField
        objectName: "timeDay"
        x: 500 * dShowRatio_W
        y: 100 * dShowRatio_H
        min_value_lmt: 1
        max_value_lmt: 31
    }
    TimeField {
        id: hourField
        objectName: "timeHour"
        x: 10 * dShowRatio_W
        y: 250 * dShowRatio_H
        max_value_lmt: 23
    }
    TimeField {
        id: minuteField
        objectName: "timeMinute"
        x: 235 * dShowRatio_W
        y: 250 * dShowRatio_H
        max_value_lmt: 59
    }
    TimeField {
        id: secondField
        objectName: "timeSecond"
        x: 500 * dShowRatio_W
        y: 250 * dShowRatio_H
        max_value_lmt: 59
    }

    VButton_Text {
        objectName: "timeConfirm"
        x: 470 * dShowRatio_W
        y: 330 * dShowRatio_H
        width: 230 * dShowRatio_W
        height: 50 * dShowRatio_H
        radius: 5 * dShowRatio_Min
        btn_text: qsTr("确定")
        font_pSize: 20 * dShowRatio_Min
        onButtonUp: root.confirm()
    }
}
