import QtQuick 2.12
import VNQML 1.0
import "../FilePage/usbfiles.js" as UsbFiles
import Navigation 1.0

// The operating instructions: the list of articles. A manual shipped in the data folder
// (Config/Manual/, the first PDF there) opens in the document viewer from the row.
ListFrame {
    id: root
    objectName: "instructionPage"

    readonly property string pageUrl: Routes.instructions
    readonly property string manualFolder: typeof param_mge !== "undefined" && param_mge ? param_mge.get_config_path() + "Manual/" : ""

    title: qsTr("操作指南")
    backUrl: Routes.applicationFrame

    function openManual() {
        if (manualFolder === "")
            return;
        var files = cpp_tool.get_all_files(manualFolder);
        for (var i = 0; i < files.length; ++i) {
            if (UsbFiles.isPdf(files[i])) {
                m_para.pdfBackUrl = pageUrl;
                cpp_tool.send_cmd("tavrio", "Qml##openPDF##" + manualFolder + files[i]);
                return;
            }
        }
    }

    Column {
        x: 10 * dShowRatio_W
        ListRow {
            objectName: "instructionArticle"
            text: qsTr("文章")
            onChosen: root.openManual()
        }
    }
}
