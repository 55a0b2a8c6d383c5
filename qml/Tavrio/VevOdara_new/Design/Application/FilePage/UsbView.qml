import QtQuick 2.12
import VNQML 1.0
import "usbfiles.js" as UsbFiles
import Navigation 1.0
import "../message.js" as Box

// The USB stick: its files, PDF documents to open, and the software and language updates.
ListFrame {
    id: root
    objectName: "usbPage"

    readonly property string updateFile: cpp_para.try_get_para("m_sUpdFile", "VeskorUltra")
    // LanguagePack's outcome for a complete update.
    readonly property int languageUpdated: 1
    // Set while the service module copies the language pack beside the event thread: the page
    // holds the operator's taps until it ends.
    property bool languageUpdating: false

    title: qsTr("U盘文件")
    backUrl: Routes.applicationFrame

    function showMessage(title, text) {
        Box.show(title, text);
    }

    // The updates look at the lists of the last refresh, as the operator sees them.
    function updateSoftware() {
        if (!UsbFiles.hasEntry(fileList.files, updateFile)) {
            missingMessage.show(qsTr("升级软件"), qsTr("升级文件不存在，请检查."));
            return;
        }
        cpp_tool.send_cmd("tavrio", "Qml##update_sys");
        Qt.quit();
    }

    function updateLanguage() {
        if (languageUpdating)
            return;
        if (!UsbFiles.hasEntry(fileList.dirs, "Language")) {
            missingMessage.show(qsTr("升级语言包"), qsTr("升级语言包不存在，请检查."));
            return;
        }
        cpp_tool.send_cmd("tavrio", "Qml##update_lang");
        if (typeof tavrio === "undefined")
            Qt.quit();
        else
            languageUpdating = true;
    }

    function languageUpdateEnded(result) {
        languageUpdating = false;
        // After a failed copy the installed translation is still there and the module has
        // raised its message: stay, so that the operator reads it.
        if (result === languageUpdated)
            Qt.quit();
        else if (result === 0) // the stick went away since the last refresh
            showMessage(qsTr("升级语言包"), qsTr("升级语言包不存在，请检查."));
    }

    Connections {
        target: typeof tavrio !== "undefined" ? tavrio : null
        onLang_update_finished: root.languageUpdateEnded(outcome)
    }

    MouseArea {
        objectName: "usbBusy"
        parent: root
        anchors.fill: parent
        z: 1000
        visible: root.languageUpdating
    }

    Timer {
        id: missingMessage
        property string boxTitle: ""
        property string boxText: ""
        function show(title, text) {
            boxTitle = title;
            boxText = text;
            start();
        }
        interval: 100
        onTriggered: root.showMessage(boxTitle, boxText)
    }

    Row {
        x: 10 * dShowRatio_Min
        y: 10 * dShowRatio_H
        height: 60 * dShowRatio_H
        spacing: 20 * dShowRatio_Min
        UsbButton {
            objectName: "usbUpdateSoftware"
            width: 300 * dShowRatio_W
            radius: 5 * dShowRatio_Min
            btn_text: qsTr("升级软件")
            onClick: root.updateSoftware()
        }
        UsbButton {
            objectName: "usbUpdateLanguage"
            width: 300 * dShowRatio_W
            btn_text: qsTr("更新语言包")
            onClick: root.updateLanguage()
        }
        UsbButton {
            objectName: "usbRefresh"
            width: 135 * dShowRatio_W
            btn_text: qsTr("刷新")
            onClick: fileList.fresh_file()
        }
    }

    UDiskFilePage {
        id: fileList
        x: 10 * dShowRatio_W
        y: 80 * dShowRatio_H
        width: 780 * dShowRatio_W
        height: parent.height - y - 10 * dShowRatio_H
    }
}
