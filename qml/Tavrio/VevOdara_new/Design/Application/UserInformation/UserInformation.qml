import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import "users.js" as U

// The users: tap to log in (Guest at once), long press or double tap to edit, the last row
// adds a user. Rebuilt on every entry, so it shows the folders as they are on disk.
Rectangle {
    id: page
    objectName: "userListPage"

    readonly property string currentUser: cpp_para.try_get_para("m_curUserName", "Guest")
    readonly property var users: param_mge.get_all_username_dirs()

    width: 800 * dShowRatio_W
    height: 480 * dShowRatio_H
    color: "#000814"

    function tap(user) {
        cpp_para.set_para("m_SelectUserName", user);
        if (user !== "Guest") {
            show_qml("qrc:/VevOdara_new/Design/Application/UserInformation/LoginPasswordKeyboard.qml", m_root);
            return;
        }
        U.makeCurrent(user);
        show_qml("qrc:/VevOdara_new/VevOdaraDesigner.qml", m_root);
    }

    function edit(user) {
        cpp_para.set_para("m_SelectUserName", user);
        if (user !== "Guest")
            show_qml("qrc:/VevOdara_new/Design/Application/UserInformation/EditPasswordKeyboard.qml", m_root);
    }

    Image {
        anchors.fill: parent
        source: "qrc:/VevOdara_new/Image/bk_0.png"
    }

    PageHeader {
        id: header
        title: qsTr("用户")
        onBack: show_qml("qrc:/VevOdara_new/Design/ApplicationDesigner.qml", m_root)
    }

    Flickable {
        id: list
        objectName: "userList"
        x: 10 * dShowRatio_W
        y: header.y + header.height + 10 * dShowRatio_H
        width: 780 * dShowRatio_W
        height: page.height - y - 10 * dShowRatio_H
        clip: true
        contentWidth: width
        // Room below the last row, so the add row can be scrolled well clear of the edge.
        contentHeight: 80 * dShowRatio_H * (page.users.length + 3)
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            width: 5 * dShowRatio_W
            policy: ScrollBar.AsNeeded
        }

        Column {
            Repeater {
                model: page.users
                delegate: Item {
                    width: 780 * dShowRatio_W
                    height: 80 * dShowRatio_H
                    VButton_Text_Icon_User {
                        objectName: "userRow_" + modelData
                        anchors.fill: parent
                        anchors.margins: 5 * dShowRatio_Min
                        radius: 2 * dShowRatio_Min
                        btn_text: modelData
                        tag_color: "white"
                        font_pSize: 22 * dShowRatio_Min
                        border_color: "#000e33"
                        bkcolor: modelData === page.currentUser ? "#ff8800" : "#000e33"
                        enterUsesBkColor: true
                        // The button reports a tap also after a held press or a double tap
                        // of the same touch; that tap must not log in.
                        property bool tapTaken: false
                        onPress: tapTaken = false
                        onClick: {
                            if (!tapTaken)
                                page.tap(modelData);
                        }
                        onDoubleclick: {
                            tapTaken = true;
                            page.edit(modelData);
                        }
                        onPresslong: {
                            tapTaken = true;
                            page.edit(modelData);
                        }
                        Image {
                            objectName: "currentUserMark"
                            visible: modelData === page.currentUser
                            x: 100 * dShowRatio_Min
                            anchors.verticalCenter: parent.verticalCenter
                            width: 50 * dShowRatio_W
                            height: 50 * dShowRatio_H
                            source: "qrc:/VevOdara_new/Image/打钩.png"
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                }
            }
            Item {
                width: 780 * dShowRatio_W
                height: 80 * dShowRatio_H
                VButton_Text_Icon_User {
                    objectName: "addUserRow"
                    anchors.fill: parent
                    anchors.margins: 5 * dShowRatio_Min
                    radius: 2 * dShowRatio_Min
                    btn_text: ""
                    btn_icon: "qrc:/VevOdara_new/Image/AddUser.png"
                    tag_color: "white"
                    font_pSize: 22 * dShowRatio_Min
                    border_color: "#000e33"
                    bkcolor: "#000e33"
                    enterUsesBkColor: true
                    onClick: show_qml("qrc:/VevOdara_new/Design/Application/UserInformation/UserNameKeyboard.qml", m_root)
                }
            }
        }
    }
}
