import QtQuick 2.12
import VNQML 1.0
import "users.js" as U
import "../message.js" as Box
import Navigation 1.0

// Details of the picked user and what can be done to the account.
ListFrame {
    id: page
    objectName: "userDetailsPage"

    readonly property string user: U.selectedUser()
    // The labels' column: as wide as the longer label in this language, the values after it.
    readonly property real labelWidth: Math.max(120 * dShowRatio_W, nameRow.textl.implicitWidth, createdRow.textl.implicitWidth)
    // Read again when the record is written anew (reset presets).
    property string created: U.record(user, "m_sCteateTime", "2024-09-30 09:09:09")

    title: qsTr("用户:") + " " + user
    onBack: showList()

    function showList() {
        show_qml(Routes.users, m_root);
    }

    function askDelete() {
        if (user === "Guest")
            return; // the guest account always exists
        Box.ask(qsTr("删除用户"), qsTr("请您确认是否删除该用户？"), "Qml##delete_file##" + U.folder(user), "param_mge");
    }

    // Slots and account record back to a new user's; the self-materials go with the folder.
    function resetPresets() {
        var password = U.password(user, U.resetFallback);
        param_mge.delete_file(U.folder(user));
        param_mge.add_new_user(user, password);
        created = U.record(user, "m_sCteateTime", "2024-09-30 09:09:09");
        if (cpp_para.try_get_para("m_curUserName", "Guest") === user)
            U.makeCurrent(user); // the presets in use changed under the work screen
        Box.inform(qsTr("重置参数"), qsTr("重置参数完成"));
    }

    // The parameter module confirms the deletion of the folder.
    Connections {
        target: param_mge
        onQml_show_UserInformation: {
            if (U.exists(page.user))
                return;
            if (cpp_para.try_get_para("m_curUserName", "Guest") === page.user)
                U.makeCurrent("Guest");
            page.showList();
        }
    }

    Item {
        id: body
        anchors.fill: parent

        VText {
            id: nameRow
            objectName: "detailsUserName"
            x: 15 * dShowRatio_W
            y: 10 * dShowRatio_H
            width: 700 * dShowRatio_W
            height: 60 * dShowRatio_H
            tag: qsTr("用户:")
            tag_width: page.labelWidth
            tag_color: Theme.text
            value: page.user
            value_color: Theme.text
            value_align: "left"
            text_size: 20 * dShowRatio_Min
        }
        VText {
            id: createdRow
            objectName: "detailsCreated"
            x: 15 * dShowRatio_W
            y: 100 * dShowRatio_H
            width: 700 * dShowRatio_W
            height: 60 * dShowRatio_H
            tag: qsTr("创建日期:")
            tag_width: page.labelWidth
            tag_color: Theme.text
            value: page.created
            value_color: Theme.text
            value_align: "left"
            text_size: 20 * dShowRatio_Min
        }

        Repeater {
            // [object name, label, x, y, width, action]
            model: [["deleteUser", qsTr("注销"), 10, 220, 350], ["resetPresets", qsTr("重置参数"), 370, 220, 380], ["renameUser", qsTr("修改信息"), 10, 320, 350], ["changePassword", qsTr("修改密码"), 370, 320, 380]]
            delegate: VButton_Text {
                objectName: modelData[0]
                x: modelData[2] * dShowRatio_W
                y: modelData[3] * dShowRatio_H
                width: modelData[4] * dShowRatio_W
                height: 60 * dShowRatio_H
                radius: 5 * dShowRatio_Min
                bkcolor: Theme.clear
                border_color: Theme.accent
                btn_text: modelData[1]
                tag_color: Theme.text
                font_pSize: 20 * dShowRatio_Min
                isUsebkColorAsEnterColor: true
                onClick: {
                    switch (modelData[0]) {
                    case "deleteUser":
                        page.askDelete();
                        break;
                    case "resetPresets":
                        page.resetPresets();
                        break;
                    case "renameUser":
                        show_qml(Routes.renameUser, m_root);
                        break;
                    case "changePassword":
                        show_qml(Routes.changePassword, m_root);
                        break;
                    }
                }
            }
        }
    }
}
