import QtQuick 2.12
import "qrc:/Module"
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// A new name for the picked user; the current user follows the rename.
TextKeyboardPage {
    id: page
    objectName: "modifyNameKeyboard"

    readonly property string oldName: U.selectedUser()

    title: qsTr("新用户名")
    title_width: 350 * dShowRatio_W
    field_width: 257 * dShowRatio_W
    back_width: 106 * dShowRatio_W
    initial_text: oldName

    function showDetails() {
        show_qml(Routes.editUser, m_root);
    }

    onConfirmed: {
        if (text.trim() === "") {
            Box.inform(qsTr("用户名错误"), qsTr("用户名不能为空"));
            showDetails();
            return;
        }
        if (U.exists(text)) {
            Box.inform(qsTr("用户名称重复"), qsTr("当前用户名称已存在，请重新输入"));
            return;
        }
        // Nothing may point at a folder that did not get the new name.
        if (!param_mge.modify_user(oldName, text)) {
            Box.inform(qsTr("修改用户失败"), qsTr("用户名称未能修改，请重试"));
            return;
        }
        cpp_para.set_para("m_SelectUserName", text);
        if (cpp_para.try_get_para("m_curUserName", "Guest") === oldName)
            cpp_para.set_para("m_curUserName", text);
        showDetails();
    }
    onBack: showDetails()
}
