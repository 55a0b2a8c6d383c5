import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// The shop view: whether and where the panel publishes the press's state and cycles for the
// shop's overview. Each change is stored and applied at once; a text field opens the keyboard
// page, which comes back here. The password is never shown, only whether one is set.
PanelFrame {
    id: root
    objectName: "shopViewPage"
    title: qsTr("车间看板")
    closeUrl: Routes.settings

    readonly property real labelX: 40 * dShowRatio_W
    readonly property real valueX: 250 * dShowRatio_W
    readonly property real valueW: 280 * dShowRatio_W
    readonly property real rowH: 40 * dShowRatio_H
    readonly property real s: dShowRatio_Min

    // Stores the settings with one of them changed.
    function store(changes) {
        var v = {
            "enabled": cpp_shop.enabled,
            "host": cpp_shop.host,
            "port": cpp_shop.port,
            "tls": cpp_shop.tls,
            "user": cpp_shop.user,
            "press": cpp_shop.press
        };
        for (var k in changes)
            v[k] = changes[k];
        cpp_shop.save(v.enabled, v.host, v.port, v.tls, v.user, "", changes.clearPassword === true, v.press);
    }
    function edit(field) {
        cpp_para.set_para("m_strShopEditField", field);
        show_qml(Routes.shopViewKeyboard, m_root);
    }
    function pick_certificate() {
        var names = cpp_shop.stick_certificates();
        if (names.length === 0) {
            Box.inform(qsTr("CA证书"), qsTr("U盘上没有证书文件(.crt/.pem)"));
            return;
        }
        picker.model = names;
        picker.visible = true;
    }

    Connections {
        target: cpp_shop
        onCertificate_taken: Box.inform(qsTr("CA证书"), ok ? qsTr("证书已导入") : qsTr("证书导入失败"))
    }

    VCheckBox {
        id: enabledCheck
        objectName: "shopEnabledCheck"
        x: root.labelX
        y: 90 * dShowRatio_H
        width: 420 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("发布到车间看板")
        Component.onCompleted: set_check(cpp_shop.enabled)
        onClick: {
            if (checked && cpp_shop.host === "") {
                set_check(false);
                Box.inform(qsTr("车间看板"), qsTr("请先填写服务器地址"));
                return;
            }
            root.store({
                    "enabled": checked
                });
        }
    }
    Text {
        objectName: "shopConnectionText"
        x: 500 * dShowRatio_W
        y: 90 * dShowRatio_H
        width: 240 * dShowRatio_W
        height: 30 * dShowRatio_H
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        visible: cpp_shop.enabled
        text: cpp_shop.connected ? qsTr("已连接") : qsTr("未连接")
        color: cpp_shop.connected ? Theme.goPressed : Theme.danger
        font.family: localFont.name
        font.pixelSize: Theme.labelSize * 1.4 * root.s
    }

    // One row per text setting: caption left, the value in a box that opens its keyboard.
    Column {
        x: root.labelX
        y: 135 * dShowRatio_H
        spacing: 8 * dShowRatio_H
        Repeater {
            model: [["host", qsTr("服务器地址")], ["port", qsTr("端口")], ["user", qsTr("用户名")], ["password", qsTr("密码")], ["press", qsTr("压机名称")]]
            delegate: Item {
                width: root.valueX - root.labelX + root.valueW
                height: root.rowH
                Text {
                    width: root.valueX - root.labelX - 10 * dShowRatio_W
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: modelData[1]
                    color: Theme.panelText
                    // Longer languages shrink to fit the caption's room.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.smallestTextSize * root.s
                    font.family: localFont.name
                    font.pixelSize: Theme.labelSize * 1.4 * root.s
                }
                Rectangle {
                    objectName: "shopField_" + modelData[0]
                    x: root.valueX - root.labelX
                    width: root.valueW
                    height: parent.height
                    radius: 4 * root.s
                    color: fieldArea.pressed ? Theme.control : "white"
                    border.color: Theme.accent
                    border.width: 2 * dShowRatio_W
                    Text {
                        objectName: "shopValue_" + modelData[0]
                        anchors.fill: parent
                        anchors.leftMargin: 8 * dShowRatio_W
                        anchors.rightMargin: 8 * dShowRatio_W
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: Theme.panelText
                        font.family: localFont.name
                        font.pixelSize: Theme.labelSize * 1.4 * root.s
                        text: {
                            switch (modelData[0]) {
                            case "host":
                                return cpp_shop.host;
                            case "port":
                                return String(cpp_shop.port);
                            case "user":
                                return cpp_shop.user;
                            case "password":
                                return cpp_shop.hasPassword ? "••••••" : qsTr("未设置");
                            default:
                                return cpp_shop.press;
                            }
                        }
                    }
                    MouseArea {
                        id: fieldArea
                        anchors.fill: parent
                        onClicked: root.edit(modelData[0])
                    }
                }
            }
        }
    }

    VCheckBox {
        id: tlsCheck
        objectName: "shopTlsCheck"
        x: 545 * dShowRatio_W
        y: 135 * dShowRatio_H + root.rowH + 8 * dShowRatio_H + 5 * dShowRatio_H
        width: 235 * dShowRatio_W
        height: 30 * dShowRatio_H
        fontsize: Theme.labelSize * dShowRatio_Min
        rect_color: Theme.accent
        text_color: Theme.panelText
        tag: qsTr("TLS加密")
        Component.onCompleted: set_check(cpp_shop.tls)
        // The usual port goes along with the switch; a port of the shop's own choice stays.
        onClick: root.store({
                "tls": checked,
                "port": cpp_shop.port === (checked ? 1883 : 8883) ? (checked ? 8883 : 1883) : cpp_shop.port
            })
    }
    VButton_Text {
        objectName: "shopClearPassword"
        visible: cpp_shop.hasPassword
        x: 545 * dShowRatio_W
        y: 135 * dShowRatio_H + 3 * (root.rowH + 8 * dShowRatio_H)
        width: 120 * dShowRatio_W
        height: root.rowH
        btn_text: qsTr("清除")
        font_pSize: Theme.labelSize * dShowRatio_Min
        tag_color: Theme.textDark
        bkcolor: Theme.control
        onClick: root.store({
                "clearPassword": true
            })
    }

    Text {
        x: root.labelX
        y: 400 * dShowRatio_H
        width: root.valueX - root.labelX - 10 * dShowRatio_W
        height: root.rowH
        verticalAlignment: Text.AlignVCenter
        text: qsTr("CA证书")
        color: Theme.panelText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallestTextSize * root.s
        font.family: localFont.name
        font.pixelSize: Theme.labelSize * 1.4 * root.s
    }
    Text {
        objectName: "shopCertificateText"
        x: root.valueX
        y: 400 * dShowRatio_H
        width: root.valueW
        height: root.rowH
        verticalAlignment: Text.AlignVCenter
        text: cpp_shop.hasCertificate ? qsTr("已导入") : qsTr("未导入")
        color: Theme.panelText
        font.family: localFont.name
        font.pixelSize: Theme.labelSize * 1.4 * root.s
    }
    VButton_Text {
        objectName: "shopCertificateButton"
        x: 545 * dShowRatio_W
        y: 400 * dShowRatio_H
        width: 180 * dShowRatio_W
        height: root.rowH
        btn_text: qsTr("从U盘导入")
        font_pSize: Theme.labelSize * dShowRatio_Min
        tag_color: Theme.textDark
        bkcolor: Theme.control
        onClick: root.pick_certificate()
    }

    // The certificate files on the stick, to choose one.
    Rectangle {
        id: picker
        objectName: "shopCertificatePicker"
        property alias model: pickList.model
        visible: false
        anchors.fill: parent
        color: Theme.dim
        MouseArea {
            anchors.fill: parent
            onClicked: picker.visible = false
        }
        Rectangle {
            x: 200 * dShowRatio_W
            y: 100 * dShowRatio_H
            width: 400 * dShowRatio_W
            height: 300 * dShowRatio_H
            radius: 8 * root.s
            color: Theme.panel
            ListView {
                id: pickList
                anchors.fill: parent
                anchors.margins: 10 * root.s
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ListScrollBar {
                    view: pickList
                }
                delegate: Rectangle {
                    objectName: "shopCertificate_" + index
                    width: pickList.width
                    height: 50 * dShowRatio_H
                    color: pickArea.pressed ? Theme.control : "transparent"
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 10 * dShowRatio_W
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideMiddle
                        text: modelData
                        color: Theme.panelText
                        font.family: localFont.name
                        font.pixelSize: Theme.labelSize * 1.4 * root.s
                    }
                    MouseArea {
                        id: pickArea
                        anchors.fill: parent
                        onClicked: {
                            picker.visible = false;
                            cpp_shop.take_certificate(modelData);
                        }
                    }
                }
            }
        }
    }
}
