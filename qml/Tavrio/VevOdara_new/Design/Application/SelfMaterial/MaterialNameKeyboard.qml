import QtQuick 2.12
import "qrc:/Module"
import "selfmaterial.js" as S
import "../message.js" as Box
import Navigation 1.0

// First step of a new self-material: its name. The file exists from here on; the next steps
// fill it.
TextKeyboardPage {
    id: page
    objectName: "selfMaterialNameKeyboard"

    title: qsTr("材质名称")
    title_width: 380 * dShowRatio_W
    field_width: 220 * dShowRatio_W
    initial_text: S.name()

    function showTemperaturePage() {
        show_qml(Routes.selfMaterialTemperature, m_root);
    }

    // The overwrite question is answered by the parameter module, which resets the file.
    Connections {
        target: param_mge
        onQml_show_TemperatureSet: page.showTemperaturePage()
    }

    onConfirmed: {
        if (text.trim() === "") {
            Box.inform(qsTr("材质名称错误"), qsTr("材质名称不能为空"));
            return;
        }
        cpp_para.set_para("m_sAddMaterialName", text);
        param_mge.check_dir_exist(S.folder(), 1);
        if (param_mge.check_file_exist(S.filePath(text)) === 1) {
            S.keepOriginal(text);
            Box.ask(qsTr("材质名称重复"), qsTr("当前材质名称已存在，是否覆盖？"), "Qml##add_new_selfmaterial##" + S.folder() + "##" + text, "param_mge");
            return;
        }
        S.clearBackup();
        param_mge.add_new_selfmaterial(S.folder(), text);
        showTemperaturePage();
    }
    onBack: show_qml(Routes.applicationFrame, m_root)
}
