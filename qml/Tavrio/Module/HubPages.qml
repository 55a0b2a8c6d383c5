import QtQuick 2.12
import Navigation 1.0

// What the modules raise on the screens through the hub: the error and emergency overlays, the
// message boxes, the material choice and the PDF viewer.
Connections {
    target: cpp_signal
    onUpdate_vevodara_ErrorMsg: tErrorForm.show_code(nNum)
    onUpdate_vevodara_EmergencyForm: tEmergencyForm.visible = bShow
    // Texts someone put into the message parameters: a box of the box service like any other.
    // (A handler of Connections does not see the file's script imports, hence cpp_tool here.)
    onQml_test: {
        var question = str === "?";
        var para = function (name) {
            return cpp_para.try_get_para(name, "");
        };
        cpp_tool.raise_box(question ? 2 : 0, para("m_strMessageTitle"), para("m_strMessageInfo"), question ? para("m_strMessageCmd") : "", question ? para("m_strMessageCmdTo") : "");
    }
    onUpdate_chosematerial: add_qml(Routes.chooseMaterial, m_front)
    onUpdate_open_pdf: {
        m_para.pdfFile = strFile;
        show_qml(Routes.pdfViewer, m_root);
    }
}
