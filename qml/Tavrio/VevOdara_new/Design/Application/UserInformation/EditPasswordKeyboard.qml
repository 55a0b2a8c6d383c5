import QtQuick 2.12
import "qrc:/Module"
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// The password check before a user's details and actions.
TextKeyboardPage {
    id: page
    objectName: "editPasswordKeyboard"

    title: qsTr("输入密码")
    title_width: 350 * dShowRatio_W
    field_width: 246 * dShowRatio_W
    field_gap: 14 * dShowRatio_Min
    initial_text: "0"
    password: true

    onConfirmed: {
        if (text.trim() === U.password(U.selectedUser(), U.editFallback)) {
            show_qml(Routes.editUser, m_root);
            return;
        }
        Box.inform(qsTr("切换用户失败"), qsTr("密码错误，请重新输入。"));
        field.selectAll();
    }
    onBack: show_qml(Routes.users, m_root)
}
