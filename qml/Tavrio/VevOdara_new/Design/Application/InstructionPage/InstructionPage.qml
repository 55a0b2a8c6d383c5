import QtQuick 2.12
import VNQML 1.0

// The operating instructions: the list of articles.
ListFrame {
    objectName: "instructionPage"

    title: qsTr("操作指南")
    backUrl: "qrc:/VevOdara_new/Design/ApplicationDesigner.qml"

    Column {
        x: 10 * dShowRatio_W
        ListRow {
            objectName: "instructionArticle"
            text: qsTr("文章")
        }
    }
}
