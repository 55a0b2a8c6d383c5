import QtQuick 2.12

// The information box: shows the message parameter; confirm closes it. The window opens it for
// the box service (cpp_tool), which gets the answer back when the box goes.
MessagePanel {
    id: root
    objectName: "showMessageBox"

    property string component_src: ""
    property var input_para: ({})
    property string strTitle: cpp_para.try_get_para("m_strMessageTitle", "")
    property string strCmd: cpp_para.try_get_para("m_strMessageCmd", "")
    property string strCmdTo: cpp_para.try_get_para("m_strMessageCmdTo", "")
    // The box service's number for this box; -1 when opened without it.
    readonly property int boxId: input_para.box_id !== undefined ? input_para.box_id : -1
    property bool answered: false

    message: cpp_para.try_get_para("m_strMessageInfo", "")

    function acknowledge() {
        answered = true;
        if (boxId >= 0)
            cpp_tool.answer_box(boxId, true);
        root.destroy();
    }
    // Taken away with its layer: answered all the same, so nothing waits for it.
    Component.onDestruction: {
        if (!answered && boxId >= 0)
            cpp_tool.answer_box(boxId, false);
    }

    BoxButton {
        objectName: "boxConfirm"
        width: 180 * dShowRatio_W
        x: (parent.width - width) / 2
        btn_text: qsTr("确认")
        onRelease: root.acknowledge()
    }
}
