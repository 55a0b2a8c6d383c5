import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "usbfiles.js" as UsbFiles
import Navigation 1.0

// The top level of the USB stick: folders first, then files, each as the system lists them.
Item {
    id: root
    objectName: "udiskFileList"

    // Read once: names are appended to it as they are, so it ends with a separator.
    readonly property string mountPath: cpp_tool.get_udisk_path()
    property var dirs: []
    property var files: []

    function fresh_file() {
        rows.clear();
        dirs = cpp_tool.get_all_dirs(mountPath);
        for (var i = 0; i < dirs.length; ++i)
            rows.append({
                    "name": dirs[i],
                    "folder": true
                });
        files = cpp_tool.get_all_files(mountPath);
        for (var j = 0; j < files.length; ++j)
            rows.append({
                    "name": files[j],
                    "folder": false
                });
    }

    function open(name, folder) {
        if (!folder && UsbFiles.isPdf(name)) {
            m_para.pdfBackUrl = Routes.usb;
            cpp_tool.send_cmd("tavrio", "Qml##openPDF##" + mountPath + name);
        }
    }

    Component.onCompleted: fresh_file()

    ListModel {
        id: rows
    }

    GridView {
        id: grid
        objectName: "udiskGrid"
        anchors.fill: parent
        clip: true
        cellWidth: 780 * dShowRatio_W
        cellHeight: 80 * dShowRatio_H
        model: rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar {
            view: grid
        }
        delegate: VButton_Text_Icon_File {
            objectName: "udiskRow_" + model.name
            width: grid.cellWidth
            height: grid.cellHeight
            radius: 5 * dShowRatio_Min
            btn_text: model.name
            btn_icon: UsbFiles.iconFor(model.name, model.folder)
            tag_color: Theme.text
            font_pSize: 18 * dShowRatio_Min
            bkcolor: Theme.boxFill
            border_color: Theme.boxFill
            cancelOnDrag: true
            onClick: root.open(model.name, model.folder)
        }
    }
}
