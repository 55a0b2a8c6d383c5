// Texts of the cycle history page. Not a library: qsTr needs the page's context.

function resultText(key) {
    switch (key) {
    case "completed":
        return qsTr("完成");
    case "operator_stop":
        return qsTr("已停止");
    case "emergency_stop":
        return qsTr("急停");
    case "no_answer":
        return qsTr("控制器无应答");
    case "power_cut":
        return qsTr("断电");
    case "interrupted":
        return qsTr("中断");
    case "open":
        return qsTr("进行中");
    }
    if (String(key).indexOf("alarm_") === 0)
        return qsTr("报警 %1").arg(String(key).substring(6));
    return key;
}

function pad2(n) {
    return (n < 10 ? "0" : "") + n;
}

// "MM-dd hh:mm" of a date, "" for none.
function shortTime(d) {
    if (!d)
        return "";
    return pad2(d.getMonth() + 1) + "-" + pad2(d.getDate()) + " " + pad2(d.getHours()) + ":" + pad2(d.getMinutes());
}

function fullTime(d) {
    if (!d)
        return "—";
    return d.getFullYear() + "-" + shortTime(d) + ":" + pad2(d.getSeconds());
}

// A temperature stored in °C in the unit the operator saw.
function temperature(celsius, unit) {
    if (celsius === undefined || celsius === null)
        return "—";
    var value = unit === "F" ? celsius * 1.8 + 32 : celsius;
    return (Math.round(value * 10) / 10) + (unit === "F" ? "°F" : "°C");
}

function seconds(s) {
    if (s === undefined || s === null)
        return "—";
    return (Math.round(s * 10) / 10) + " s";
}
