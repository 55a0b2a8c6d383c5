import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// Machine parameters. Saving and clearing the totals are open to every operator; the
// temperature control and the pressure calibration sit in a service area that opens only with
// the factory access code, behind a lock icon that appears after five taps on the title.
PanelFrame {
    id: root
    objectName: "machineParameterPage"
    title: qsTr("参数设置")
    closeUrl: Routes.settings

    readonly property string accessCode: "530618"
    readonly property int tapsToReveal: 5
    // Both live only as long as the page: leaving it locks the service area again.
    property int titleTaps: 0
    property bool unlocked: false
    property bool askingCode: false

    onTitleTapped: titleTaps += 1

    function ask(title, text, command) {
        Box.ask(title, text, command, "VevOdaraMotion");
    }
    function tell(title, text) {
        Box.show(title, text);
    }
    // The lock icon: shows the code field, then checks the code. Once open, the area stays open
    // until the page is left.
    function use_lock() {
        if (unlocked) {
            askingCode = false;
        } else if (!askingCode) {
            codeField.textInput.text = "";
            askingCode = true;
        } else if (codeField.textInput.text === accessCode) {
            unlocked = true;
            askingCode = false;
            codeField.textInput.text = "";
        } else {
            codeField.textInput.text = "";
            tell(qsTr("密码错误"), qsTr("密码错误，请重新输入。"));
        }
    }

    Item {
        id: serviceArea
        objectName: "serviceArea"
        anchors.fill: parent
        visible: root.unlocked
        enabled: root.unlocked

        VInput_Suffix {
            objectName: "temperatureOffsetField"
            x: 10 * dShowRatio_W
            y: 100 * dShowRatio_H
            width: 500 * dShowRatio_W
            height: 50 * dShowRatio_H
            tag_width: 260 * dShowRatio_W
            tfontsize: Theme.labelSize * dShowRatio_Min
            tag: qsTr("温度校正")
            suffix: "℃"
            para_name: "m_dTemperatureOffset"
            targetInputId: "1"
            enable_input_lmt: 1
            enable_value_lmt: 1
            min_value_lmt: -50
            max_value_lmt: 50
        }
        VInput_Suffix {
            objectName: "overshootField"
            x: 10 * dShowRatio_W
            y: 180 * dShowRatio_H
            width: 500 * dShowRatio_W
            height: 50 * dShowRatio_H
            tag_width: 260 * dShowRatio_W
            tfontsize: Theme.labelSize * dShowRatio_Min
            tag: qsTr("P过冲参数")
            suffix: ""
            para_name: "m_dTempPID_P"
            targetInputId: "2"
            enable_value_lmt: 1
            min_value_lmt: 1
            max_value_lmt: 500
        }
        VInput_Suffix {
            objectName: "fullPowerField"
            x: 10 * dShowRatio_W
            y: 250 * dShowRatio_H
            width: 500 * dShowRatio_W
            height: 50 * dShowRatio_H
            tag_width: 260 * dShowRatio_W
            tfontsize: Theme.labelSize * dShowRatio_Min
            tag: qsTr("全功率温差")
            suffix: "℃"
            para_name: "m_dTempPID_S"
            targetInputId: "5"
            enable_value_lmt: 1
            min_value_lmt: 0
            max_value_lmt: 10
        }
        VButton_Text {
            objectName: "calibrateMinButton"
            x: 460 * dShowRatio_W
            y: 100 * dShowRatio_H
            width: 300 * dShowRatio_W
            height: 50 * dShowRatio_H
            btn_text: qsTr("最小压力校准")
            font_pSize: Theme.labelSize * dShowRatio_Min
            tag_color: Theme.textDark
            bkcolor: Theme.control
            onClick: cpp_tool.send_cmd("VevOdaraMotion", "Qml##CalibPressure##0")
        }
        VInput_Suffix {
            objectName: "calibrationWeightField"
            x: 460 * dShowRatio_W
            y: 173 * dShowRatio_H
            width: 330 * dShowRatio_W
            height: 50 * dShowRatio_H
            tag_width: 180 * dShowRatio_W
            tfontsize: Theme.labelSize * dShowRatio_Min
            tag: qsTr("校准重量")
            suffix: "KG"
            para_name: "m_dCalibWeight"
            targetInputId: "1111"
        }
        VButton_Text {
            objectName: "calibrateMaxButton"
            x: 460 * dShowRatio_W
            y: 250 * dShowRatio_H
            width: 300 * dShowRatio_W
            height: 50 * dShowRatio_H
            btn_text: qsTr("最大压力校准")
            font_pSize: Theme.labelSize * dShowRatio_Min
            tag_color: Theme.textDark
            bkcolor: Theme.control
            onClick: cpp_tool.send_cmd("VevOdaraMotion", "Qml##CalibPressure##1")
        }
    }

    VColor_Icon {
        id: lockIcon
        objectName: "lockIcon"
        x: 405 * dShowRatio_W
        y: 312 * dShowRatio_H
        width: 60 * dShowRatio_W
        height: 60 * dShowRatio_H
        offset: 4
        visible: root.titleTaps >= root.tapsToReveal
        icon_src: root.unlocked ? "qrc:/VevOdara_new/Image/开锁.png" : "qrc:/VevOdara_new/Image/关锁.png"
        onClick: root.use_lock()
    }

    VInput_Suffix {
        id: codeField
        objectName: "accessCodeField"
        x: 395 * dShowRatio_W
        y: 322 * dShowRatio_H
        width: 382 * dShowRatio_W
        height: 50 * dShowRatio_H
        tag_width: 200 * dShowRatio_W
        tfontsize: Theme.labelSize * dShowRatio_Min
        tag: qsTr("密码")
        suffix: ""
        // The code is compared as typed: no filter, and the keypad leaves the text unchanged.
        enable_input_lmt: 0
        targetInputId: "1111"
        showMode: TextInput.Password
        visible: root.askingCode && !root.unlocked
    }

    VButton_Text {
        objectName: "clearTotalsButton"
        x: 90 * dShowRatio_W
        y: 392 * dShowRatio_H
        width: 250 * dShowRatio_W
        height: 50 * dShowRatio_H
        btn_text: qsTr("累计清零")
        font_pSize: Theme.labelSize * dShowRatio_Min
        tag_color: Theme.textDark
        bkcolor: Theme.control
        onClick: clearDelay.start()
    }
    VButton_Text {
        objectName: "saveParametersButton"
        x: 446 * dShowRatio_W
        y: 392 * dShowRatio_H
        width: 280 * dShowRatio_W
        height: 50 * dShowRatio_H
        btn_text: qsTr("保存参数")
        font_pSize: Theme.labelSize * dShowRatio_Min
        tag_color: Theme.textDark
        bkcolor: Theme.control
        onClick: cpp_tool.send_cmd("VevOdaraMotion", "Qml##set_para")
    }

    // The key's own release finishes before the box opens over it.
    Timer {
        id: clearDelay
        interval: 100
        onTriggered: root.ask(qsTr("累计清零"), qsTr("请确认是否清空统计数据？"), "Qml##clearcount")
    }
}
