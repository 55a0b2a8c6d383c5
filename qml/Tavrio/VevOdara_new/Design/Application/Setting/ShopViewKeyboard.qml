import QtQuick 2.12
import "qrc:/Module"
import "qrc:/Module/keyedit.js" as KeyEdit
import "../message.js" as Box
import Navigation 1.0
import VNQML 1.0

// One text setting of the shop view, named by m_strShopEditField; confirming stores it and
// returns to the shop view page. The password starts empty: it is never shown back. Below the
// letters a row of the signs that addresses, names and passwords need.
TextKeyboardPage {
    id: page
    objectName: "shopViewKeyboard"

    readonly property string setting: cpp_para.try_get_para("m_strShopEditField", "host")
    readonly property var titles: ({
            "host": qsTr("服务器地址"),
            "port": qsTr("端口"),
            "user": qsTr("用户名"),
            "password": qsTr("密码"),
            "press": qsTr("压机名称")
        })

    title: titles[setting] === undefined ? "" : titles[setting]
    title_width: 330 * dShowRatio_W
    field_width: 270 * dShowRatio_W
    password: setting === "password"
    initial_text: {
        switch (setting) {
        case "host":
            return cpp_shop.host;
        case "port":
            return String(cpp_shop.port);
        case "user":
            return cpp_shop.user;
        case "press":
            return cpp_shop.press;
        default:
            return "";
        }
    }

    onConfirmed: {
        var v = {
            "host": cpp_shop.host,
            "port": cpp_shop.port,
            "user": cpp_shop.user,
            "password": "",
            "press": cpp_shop.press
        };
        var t = text.trim();
        if (setting === "port") {
            var n = Number(t);
            if (!/^[0-9]+$/.test(t) || n < 1 || n > 65535) {
                Box.inform(qsTr("端口"), qsTr("端口应为1到65535之间的数字"));
                return;
            }
            v.port = n;
        } else if (setting === "password") {
            v.password = text;
        } else {
            v[setting] = t;
        }
        // Without a server there is nothing to publish to.
        var enabled = cpp_shop.enabled && v.host !== "";
        cpp_shop.save(enabled, v.host, v.port, cpp_shop.tls, v.user, v.password, false, v.press);
        show_qml(Routes.shopView, m_root);
    }
    onBack: show_qml(Routes.shopView, m_root)

    keys.height: 300 * dShowRatio_H

    Row {
        x: 10 * dShowRatio_W
        y: page.keys.y + page.keys.height
        Repeater {
            model: [".", "-", ":", "/", "@", "!", "$", "%", "+", "="]
            delegate: Item {
                width: (page.width - 20 * dShowRatio_W) / 10
                height: 80 * dShowRatio_H
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 5 * page.s
                    anchors.topMargin: 10 * page.s
                    anchors.bottomMargin: 10 * page.s
                    radius: 5 * page.s
                    color: Theme.clear
                    Image {
                        anchors.fill: parent
                        source: "qrc:/VevOdara_new/Image/键盘按钮.png"
                        smooth: true
                        opacity: signArea.pressed ? 0.7 : 1.0
                    }
                    Text {
                        anchors.fill: parent
                        text: modelData
                        color: signArea.pressed ? Theme.keyOk : Theme.text
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: localFont.name
                        font.bold: true
                        font.pixelSize: 25 * page.s
                    }
                    MouseArea {
                        id: signArea
                        objectName: "textkey_" + modelData
                        anchors.fill: parent
                        onPressed: Host.keyClick(true)
                        onReleased: Host.keyClick(false)
                        onClicked: KeyEdit.insert(page.field, modelData)
                    }
                }
            }
        }
    }
}
