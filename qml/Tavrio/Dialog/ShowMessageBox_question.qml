import QtQuick 2.12

// The question box: cancel and confirm close it and hand the answer to the box service
// (cpp_tool), which sends the question's command (m_strMessageCmd to the module named by
// m_strMessageCmdTo) when the operator confirms.
MessagePanel {
    id: root
    objectName: "showMessageBoxQuestion"

    property string component_src: ""
    property var input_para: ({})
    property string strTitle: cpp_para.try_get_para("m_strMessageTitle", "")
    property string strCmd: cpp_para.try_get_para("m_strMessageCmd", "")
    property string strCmdTo: cpp_para.try_get_para("m_strMessageCmdTo", "")
    // The box service's number for this box; -1 when opened without it.
    readonly property int boxId: input_para.box_id !== undefined ? input_para.box_id : -1
    property bool answered: false

    message: cpp_para.try_get_para("m_strMessageInfo", "")

    function answer(agreed) {
        answered = true;
        if (boxId >= 0) {
            try {
                cpp_tool.answer_box(boxId, agreed);
            } catch (e) {
                console.log("question box command failed:", e);
            }
        }
        root.destroy();
    }
    // Taken away with its layer: a question nobody confirmed is declined.
    Component.onDestruction: {
        if (!answered && boxId >= 0)
            cpp_tool.answer_box(boxId, false);
    }

    BoxButton {
        objectName: "boxCancel"
        width: 170 * dShowRatio_W
        x: 40 * dShowRatio_W
        btn_text: qsTr("取消")
        onRelease: root.answer(false)
    }
    BoxButton {
        objectName: "boxConfirm"
        width: 170 * dShowRatio_W
        x: parent.width - width - 40 * dShowRatio_W
        btn_text: qsTr("确认")
        onRelease: root.answer(true)
    }
}
