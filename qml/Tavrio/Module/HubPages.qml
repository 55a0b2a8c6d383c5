import QtQuick 2.12
import Navigation 1.0

// What the modules raise on the screens through the hub: the error and emergency overlays, the
// message boxes, the material choice and the PDF viewer.
Connections {
    target: cpp_signal
    onUpdate_vevodara_ErrorMsg: tErrorForm.show_code(nNum)
    onUpdate_vevodara_EmergencyForm: tEmergencyForm.visible = bShow
    onQml_test: {
        if (str === "?")
            add_qml(Routes.questionBox, m_front);
        else
            add_qml(Routes.messageBox, m_front);
    }
    onUpdate_chosematerial: add_qml(Routes.chooseMaterial, m_front)
    onUpdate_open_pdf: {
        m_para.pdfFile = strFile;
        show_qml(Routes.pdfViewer, m_root);
    }
}
