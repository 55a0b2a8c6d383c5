import QtQuick 2.12
import "workmaterial.js" as M
import "Application/message.js" as Box
import "workarea.js" as W
import Navigation 1.0

// Sets the pressing time of the single countdown or of one timer segment (1 to 999 s).
SetPointPage {
    id: page
    objectName: "timerSetPage"

    // 0: the single countdown or segment 1; 1 to 3: segments 2 to 4.
    property int nSideTimerSet: 0

    title: qsTr("时间设定 S")
    thirdRowKey: "00"

    Component.onCompleted: {
        cpp_tool.send_cmd("tavrio", "Qml##Bee##0");
        nSideTimerSet = M.clamp(M.toInt(M.para("m_nSideTimerSet", "0"), 0), 0, 3);
        setValue(M.readMaterial("m_nDestTimer" + (nSideTimerSet + 1), "80"));
    }

    onEdited: {
        var v = M.toInt(text, 0);
        if (v !== M.clampTime(v))
            field.text = String(M.clampTime(v));
    }

    onStep: field.text = String(M.clampTime(M.toInt(text, 0) + delta))

    onBack: show_qml(Routes.workFrame, m_root)

    onOk: {
        if (text.trim() === "") {
            Box.inform(qsTr("输入错误"), qsTr("值不能为空"));
            return;
        }
        var v = M.clampTime(M.toInt(text, 0));
        W.storeSegmentTime(nSideTimerSet, v, M);
        if (M.para("m_nUseSeparateCounter", "0") === "1")
            M.sendPress("set_DestTimer##" + v);
        else
            M.sendPress("set_time");
        M.setPara("m_nNeedSetPara", "0");
        show_qml(Routes.workFrame, m_root);
    }
}
