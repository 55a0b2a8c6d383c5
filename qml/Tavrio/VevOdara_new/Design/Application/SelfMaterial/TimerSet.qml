import QtQuick 2.12
import "../.."
import "../../workmaterial.js" as M
import "selfmaterial.js" as S
import "../message.js" as Box
import Navigation 1.0

// Last step of a new self-material: one pressing time for the single countdown and all four
// segments. The menu lists the material afterwards.
SetPointPage {
    id: page
    objectName: "selfTimerPage"

    title: qsTr("时间设定 S")
    keyColumns: 5
    keyModel: [["1", "1"], ["2", "2"], ["3", "3"], ["0", "0"], ["delete", ""], ["4", "4"], ["5", "5"], ["6", "6"], ["C", "C"], ["back", ""], ["7", "7"], ["8", "8"], ["9", "9"], ["", ""], ["ok", ""]]

    Component.onCompleted: setValue(S.read("m_nDestTimer", "80"))

    onBack: show_qml(Routes.selfMaterialTemperature, m_root)

    onOk: {
        if (text.trim() === "") {
            Box.inform(qsTr("输入错误"), qsTr("值不能为空"));
            return;
        }
        // Within the same 1 to 999 s as on the work screen: a preset of 0 s would not run.
        var v = M.clampTime(M.toInt(text, 0));
        var keys = ["m_nDestTimer", "m_nDestTimer1", "m_nDestTimer2", "m_nDestTimer3", "m_nDestTimer4"];
        for (var i = 0; i < keys.length; ++i)
            S.write(keys[i], v);
        S.clearBackup();
        M.setPara("m_nNeedSetPara", "0");
        // The application view opens on the menu, where the new material's tile now is.
        M.setPara("m_nTabBarIndex", 1);
        show_qml(Routes.applicationFrame, m_root);
    }
}
