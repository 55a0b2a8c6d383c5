import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// The factory date: shown to everyone, changed only behind the factory's access code. Five taps
// on the title reveal the lock.
PanelFrame {
    id: root
    objectName: "productDatePage"

    readonly property string accessCode: "530618"
    property int titleTaps: 0
    property bool unlocked: false

    title: qsTr("出厂日期")
    closeUrl: Routes.about
    onTitleTapped: {
        titleTaps += 1;
        if (titleTaps >= 5)
            lockIcon.visible = true;
    }

    function lockTapped() {
        if (unlocked) {
            passwordField.visible = false;
        } else if (!passwordField.visible) {
            passwordField.visible = true;
        } else if (passwordField.textInput.text === accessCode) {
            unlocked = true;
            passwordField.visible = false;
        } else {
            wrongCode.start();
        }
    }

    function confirm() {
        shownDate.value = dateField.textInput.text;
        unlocked = false;
        passwordField.textInput.text = "";
        passwordField.visible = false;
        lockIcon.visible = false;
        titleTaps = 0;
    }

    // The box opens after the key's own release has run its course.
    Timer {
        id: wrongCode
        interval: 100
        onTriggered: Box.show(qsTr("密码错误"), qsTr("密码错误，请重新输入。"))
    }

    VText {
        id: shownDate
        objectName: "productDateShown"
        // The caption to the left, the date itself at 210 W.
        x: 20 * dShowRatio_W
        y: 70 * dShowRatio_H
        width: 490 * dShowRatio_W
        height: 50 * dShowRatio_H
        visible: !root.unlocked
        tag: qsTr("出厂日期") + ":"
        // As wide as the label in this language; the date follows after the gap.
        tag_width: Math.max(190 * dShowRatio_W, textl.implicitWidth)
        text_size: 20 * dShowRatio_Min
        value_align: "left"
        value: cpp_para.try_get_para("m_sProductDate", "2025-01-01")
    }

    VColor_Icon {
        id: lockIcon
        objectName: "productDateLock"
        x: 213 * dShowRatio_W
        y: 150 * dShowRatio_H
        width: 60 * dShowRatio_W
        height: 60 * dShowRatio_H
        visible: false
        icon_src: root.unlocked ? "qrc:/VevOdara_new/Image/开锁.png" : "qrc:/VevOdara_new/Image/关锁.png"
        onClick: root.lockTapped()
    }

    VInput_Suffix {
        id: passwordField
        objectName: "productDatePassword"
        x: 279 * dShowRatio_W
        y: 155 * dShowRatio_H
        width: 450 * dShowRatio_W
        height: 50 * dShowRatio_H
        visible: false
        tag: qsTr("密码")
        tag_width: 200 * dShowRatio_W
        suffix: ""
        tfontsize: 14 * dShowRatio_Min
        showMode: TextInput.Password
        enable_input_lmt: 0
        targetInputId: "1001"
    }

    VInput_Suffix {
        id: dateField
        objectName: "productDateField"
        x: 13 * dShowRatio_W
        y: 252 * dShowRatio_H
        width: 750 * dShowRatio_W
        height: 50 * dShowRatio_H
        visible: root.unlocked
        tag: qsTr("出厂日期")
        tag_width: 200 * dShowRatio_W
        suffix: ""
        tfontsize: 14 * dShowRatio_Min
        enable_input_lmt: 0
        targetInputId: "1001"
        para_name: "m_sProductDate"
    }

    VButton_Text {
        objectName: "productDateConfirm"
        x: 470 * dShowRatio_W
        y: 341 * dShowRatio_H
        width: 230 * dShowRatio_W
        height: 50 * dShowRatio_H
        radius: 5 * dShowRatio_Min
        visible: root.unlocked
        btn_text: qsTr("确定")
        font_pSize: 20 * dShowRatio_Min
        onButtonUp: root.confirm()
    }
}
