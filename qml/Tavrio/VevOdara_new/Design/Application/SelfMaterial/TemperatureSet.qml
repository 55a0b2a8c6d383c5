import QtQuick 2.12
import "../.."
import "../../workmaterial.js" as M
import "selfmaterial.js" as S
import "../message.js" as Box
import Navigation 1.0

// Second step of a new self-material: its temperature, typed in the panel's unit, stored in °C.
SetPointPage {
    id: page
    objectName: "selfTemperaturePage"

    property int curUnit: 0

    title: curUnit === 0 ? qsTr("设置温度℃") : qsTr("设置温度℉")
    keyColumns: 5
    keyModel: [["1", "1"], ["2", "2"], ["3", "3"], ["0", "0"], ["delete", ""], ["4", "4"], ["5", "5"], ["6", "6"], ["C", "C"], ["back", ""], ["7", "7"], ["8", "8"], ["9", "9"], ["C/F", "C/F"], ["ok", ""]]

    Component.onCompleted: {
        curUnit = M.toInt(M.para("m_nCurTemeratureUnit", "0"), 0) === 0 ? 0 : 1;
        setValue(S.shownTemperature(M.toNumber(S.read("m_nDestTemperature", "180"), 180), curUnit));
    }

    onUnitKey: {
        curUnit = curUnit === 0 ? 1 : 0;
        M.setPara("m_nCurTemeratureUnit", curUnit);
        // Selected as at opening: the next digit replaces the converted value.
        if (text.trim() !== "")
            setValue(M.convertShown(M.toInt(text, 0), curUnit));
    }

    onBack: {
        S.undoCreation();
        show_qml(Routes.selfMaterialName, m_root);
    }

    onOk: {
        if (text.trim() === "") {
            Box.inform(qsTr("输入错误"), qsTr("值不能为空"));
            return;
        }
        S.write("m_nDestTemperature", M.storedTemperature(M.toInt(text, 0), curUnit));
        show_qml(Routes.selfMaterialTimer, m_root);
    }
}
