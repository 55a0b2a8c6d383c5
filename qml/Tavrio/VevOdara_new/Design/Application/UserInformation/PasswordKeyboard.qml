import QtQuick 2.12
import "qrc:/Module"
import Navigation 1.0

// The password of the new user named on the previous page; any text, even none, is taken.
TextKeyboardPage {
    id: page
    objectName: "newUserPasswordKeyboard"

    title: qsTr("创建密码")
    title_width: 350 * dShowRatio_W
    field_width: 249 * dShowRatio_W
    initial_text: "927304"

    onConfirmed: {
        param_mge.add_new_user(cpp_para.try_get_para("m_sAddUserName", "User0"), text);
        show_qml(Routes.users, m_root);
    }
    onBack: show_qml(Routes.newUserName, m_root)
}
