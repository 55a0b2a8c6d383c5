import QtQuick 2.12
import "qrc:/Module"
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// The password of the user picked in the list; the current user changes only when it matches.
TextKeyboardPage {
    id: page
    objectName: "loginPasswordKeyboard"

    title: qsTr("输入密码")
    title_width: 350 * dShowRatio_W
    field_width: 246 * dShowRatio_W
    initial_text: "0"
    password: true

    onConfirmed: {
        var user = U.selectedUser();
        // Exact and case-sensitive, blanks included: the keyboard types none.
        if (text === U.password(user, U.loginFallback)) {
            U.makeCurrent(user);
            show_qml(Routes.workFrame, m_root);
            return;
        }
        Box.inform(qsTr("切换用户失败"), qsTr("切换用户失败，密码错误，请重新输入。"));
        field.selectAll();
    }
    onBack: show_qml(Routes.users, m_root)
}
