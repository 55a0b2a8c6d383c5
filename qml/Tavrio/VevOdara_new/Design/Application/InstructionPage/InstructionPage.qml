import QtQuick 2.12
import "../Common"

// The operating instructions: the list of articles.
InfoListFrame {
    objectName: "instructionPage"

    title: qsTr("操作指南")
    onBack: show_qml("qrc:/VevOdara_new/Design/ApplicationDesigner.qml", m_root)

    Column {
        x: 10 * dShowRatio_W
        InfoListRow {
            objectName: "instructionArticle"
            text: qsTr("文章")
        }
    }
}
