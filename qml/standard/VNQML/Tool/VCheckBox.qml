import QtQuick 2.12
import QtQuick.Controls 2.12
import ".."

// A labelled check box bound to a parameter: every change of its state stores "1" or "0".
Item {
    id: root

    property string para_name: ""
    property string para_table: "General"
    property string tag: qsTr("参数名称")
    property real fontsize: 12 * Theme.scaleMin
    property real nRadius: 3 * Theme.scaleMin
    property real innerborderWidth: 3 * Theme.scaleMin
    property color innerBorder_color: Theme.light
    property real ninnerRadius: 5 * Theme.scaleMin
    property color rect_color: Theme.accent
    property color text_color: Theme.textDark
    property string curstd: "0"
    // The state shown while the parameter has never been stored.
    property string default_value: "0"
    property alias check_box: box

    signal click(bool checked)

    implicitWidth: 120 * Theme.scaleW
    implicitHeight: 30 * Theme.scaleH

    function store() {
        if (para_name !== "")
            Host.write(para_name, box.checked ? "1" : "0");
    }
    function set_check(tcheck) {
        box.checked = tcheck;
    }
    function fresh_data() {
        if (para_name === "")
            return;
        var v = Host.read(para_name, default_value);
        curstd = v;
        box.checked = v === "1" || v === 1;
    }

    Component.onCompleted: fresh_data()

    Connections {
        target: Host
        onRefresh: root.fresh_data()
    }

    CheckBox {
        id: box
        anchors.fill: parent
        padding: 0
        spacing: 10 * Theme.scaleW
        text: root.tag
        font.family: Theme.fontFamily
        font.pointSize: Math.max(1, root.fontsize)
        onCheckedChanged: root.store()
        onClicked: {
            root.store();
            root.click(checked);
        }
        indicator: Rectangle {
            implicitWidth: root.height
            implicitHeight: root.height
            x: box.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            radius: root.nRadius
            color: Theme.light
            border.width: Math.max(1, 2 * Theme.scaleMin)
            border.color: box.checked ? root.rect_color : Theme.textMuted
            Rectangle {
                visible: box.checked
                anchors.fill: parent
                anchors.margins: 1 * Theme.scaleMin
                radius: root.ninnerRadius
                color: root.rect_color
                border.width: root.innerborderWidth
                border.color: root.innerBorder_color
            }
        }
        contentItem: Text {
            leftPadding: box.indicator.width + box.spacing
            text: box.text
            font: box.font
            color: root.text_color
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
