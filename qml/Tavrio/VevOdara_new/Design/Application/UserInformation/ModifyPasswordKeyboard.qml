import QtQuick 2.12
import "qrc:/Module"
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// A new password for the picked user.
TextKeyboardPage {
    id: page
    objectName: "modifyPasswordKeyboard"

    title: qsTr("新密码")
    title_width: 350 * dShowRatio_W
    field_width: 251 * dShowRatio_W
    initial_text: "0"

    function showDetails() {
        show_qml(Routes.editUser, m_root);
    }

    onConfirmed: {
        if (text.trim() === "") {
            Box.inform(qsTr("修改密码错误"), qsTr("密码不能为空"));
            return;
        }
        U.setRecord(U.selectedUser(), "m_sPassWord", text);
        run_later(100, showDetails, page);
    }
    onBack: showDetails()
}
