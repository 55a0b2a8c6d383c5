import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "users.js" as U
import Navigation 1.0

// The users: tap to log in (Guest at once), long press or double tap to edit, the last row
// adds a user. Rebuilt on every entry, so it shows the folders as they are on disk.
ListFrame {
    id: page
    objectName: "userListPage"

    readonly property string currentUser: cpp_para.try_get_para("m_curUserName", "Guest")
    readonly property var users: param_mge.get_all_username_dirs()

    title: qsTr("用户")
    backUrl: Routes.applicationFrame

    function tap(user) {
        cpp_para.set_para("m_SelectUserName", user);
        if (user !== "Guest") {
            show_qml(Routes.login, m_root);
            return;
        }
        U.makeCurrent(user);
        show_qml(Routes.workFrame, m_root);
    }

    function edit(user) {
        cpp_para.set_para("m_SelectUserName", user);
        if (user !== "Guest")
            show_qml(Routes.editUserPassword, m_root);
    }

    Flickable {
        id: list
        objectName: "userList"
        x: 10 * dShowRatio_W
        width: Theme.rowWidth * dShowRatio_W
        height: parent.height - 10 * dShowRatio_H
        clip: true
        contentWidth: width
        // Room below the last row, so the add row can be scrolled well clear of the edge.
        contentHeight: Theme.rowHeight * dShowRatio_H * (page.users.length + 3)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ListScrollBar {
            view: list
        }

        Column {
            Repeater {
                model: page.users
                delegate: ListRow {
                    id: row
                    objectName: "userRow_" + modelData
                    text: modelData
                    current: modelData === page.currentUser
                    button.detectLongPress: true

                    // The button reports a tap also after a held press or a double tap of the
                    // same touch; that tap must not log in.
                    property bool tapTaken: false
                    Connections {
                        target: row.button
                        onPress: row.tapTaken = false
                        onClick: {
                            if (!row.tapTaken)
                                page.tap(modelData);
                        }
                        onDoubleclick: {
                            row.tapTaken = true;
                            page.edit(modelData);
                        }
                        onPresslong: {
                            row.tapTaken = true;
                            page.edit(modelData);
                        }
                    }
                }
            }
            ListRow {
                id: addRow
                objectName: "addUserRow"
                Connections {
                    target: addRow.button
                    onClick: show_qml(Routes.newUserName, m_root)
                }
                Image {
                    anchors.centerIn: parent
                    width: Theme.tickSize * dShowRatio_W
                    height: Theme.tickSize * dShowRatio_H
                    source: Routes.images + "AddUser.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
        }
    }
}
