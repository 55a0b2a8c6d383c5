import QtQuick 2.12
import "qrc:/Module"
import "../workmaterial.js" as M
import "../Application/message.js" as Box
import Navigation 1.0

// Renames the current self-material. The old name is the one current when the page opened.
TextKeyboardPage {
    id: page
    objectName: "materialNameKeyboard"

    readonly property string oldName: M.materialName()

    title: qsTr("编辑名称")
    title_width: 350 * dShowRatio_W
    field_width: 246 * dShowRatio_W
    initial_text: oldName

    onConfirmed: {
        if (text.trim() === "") {
            Box.inform(qsTr("材质名称错误"), qsTr("材质名称不能为空"));
            return;
        }
        var folder = M.libraryPath() + "/" + M.userName() + "/SelfMaterial/";
        if (param_mge.modify_selfmaterial(folder + oldName + ".ini", folder + text + ".ini"))
            M.setPara("m_strMaterialSelName", text);
        show_qml(Routes.workFrame, m_root);
    }
    onBack: show_qml(Routes.workFrame, m_root)
}
