import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// Machine information: factory date, software version, common problems, date and time.
ListFrame {
    id: root
    objectName: "aboutMachinePage"

    title: qsTr("关于本机")
    backUrl: Routes.applicationFrame

    // The version, and on a wireless network the network's name on a second line.
    function versionText() {
        var version = m_para.software_vision;
        var ssid = typeof param_mge !== "undefined" ? String(param_mge.get_ssid()) : "";
        return ssid.length > 1 ? version + "\n" + ssid : version;
    }

    function showVersion() {
        // The key click would otherwise run on under the box.
        cpp_tool.send_cmd("tavrio", "Qml##Bee##0");
        Box.show(qsTr("软件版本"), versionText());
    }

    Column {
        x: 10 * dShowRatio_W
        ListRow {
            objectName: "aboutFactoryDate"
            text: qsTr("出厂日期")
            onChosen: show_qml(Routes.productDate, m_root)
        }
        ListRow {
            objectName: "aboutVersion"
            text: qsTr("软件版本")
            onChosen: root.showVersion()
        }
        ListRow {
            objectName: "aboutQuestions"
            text: qsTr("常见问题")
            onChosen: show_qml(Routes.question, m_root)
        }
        ListRow {
            objectName: "aboutMachineTime"
            text: qsTr("系统日期时间")
            onChosen: show_qml(Routes.machineTime, m_root)
        }
    }
}
