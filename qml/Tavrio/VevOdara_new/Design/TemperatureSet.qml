import QtQuick 2.12
import "workmaterial.js" as M
import "Application/message.js" as Box
import Navigation 1.0

// Sets the destination temperature of the chosen material, in °C or °F; always stored in °C.
SetPointPage {
    id: page
    objectName: "temperatureSetPage"

    property int curUnit: 0

    title: curUnit === 0 ? qsTr("设置温度℃") : qsTr("设置温度℉")
    thirdRowKey: "C/F"

    Component.onCompleted: {
        curUnit = M.toInt(M.para("m_nCurTemeratureUnit", "0"), 0) === 0 ? 0 : 1;
        var c = M.toNumber(M.readMaterial("m_nDestTemperature", "180"), 180);
        setValue(curUnit === 0 ? c.toFixed(0) : M.toFahrenheit(c).toFixed(0));
    }

    onStep: {
        var v = M.toInt(text, 0);
        field.text = String(M.clampTemperature(v + delta, curUnit));
    }

    onUnitKey: {
        curUnit = curUnit === 0 ? 1 : 0;
        M.setPara("m_nCurTemeratureUnit", curUnit);
        if (text.trim() === "")
            return;
        // Selected as at opening: the next digit replaces the converted value.
        setValue(M.convertShown(M.toInt(text, 0), curUnit));
    }

    onBack: show_qml(Routes.workFrame, m_root)

    onOk: {
        if (text.trim() === "") {
            Box.inform(qsTr("输入错误"), qsTr("值不能为空"));
            return;
        }
        M.store("m_nDestTemperature", M.storedTemperature(M.toInt(text, 0), curUnit));
        M.sendPress("set_temperature");
        show_qml(Routes.workFrame, m_root);
    }
}
