import QtQuick 2.12
import "qrc:/Module"
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// The name of a new user; a taken name is refused here, before any password is asked for.
TextKeyboardPage {
    id: page
    objectName: "userNameKeyboard"

    title: qsTr("用户名称")
    title_width: 350 * dShowRatio_W
    field_width: 251 * dShowRatio_W
    initial_text: "User"

    onConfirmed: {
        if (text.trim() === "") {
            Box.inform(qsTr("用户名错误"), qsTr("用户名不能为空"));
            return;
        }
        cpp_para.set_para("m_sAddUserName", text);
        if (U.exists(text)) {
            Box.inform(qsTr("用户名称重复"), qsTr("当前用户名称已存在，请重新输入"));
            return;
        }
        show_qml(Routes.newUserPassword, m_root);
    }
    onBack: show_qml(Routes.users, m_root)
}
