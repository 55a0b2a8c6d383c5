import QtQuick 2.12
import VNQML 1.0

// The panel of a framework modal box (ModalBox.qml): title, text and one or two answers. box is
// cpp_tool.modal_box while one is shown.
MessagePanel {
    id: panel

    property var box: ({})
    readonly property bool question: box.kind === 2

    title: box.title !== undefined ? box.title : ""
    title_color: box.kind === 1 ? Theme.current : Theme.text
    message: box.info !== undefined ? box.info : ""

    BoxButton {
        objectName: "modalBoxReject"
        visible: panel.question
        width: 170 * dShowRatio_W
        x: 40 * dShowRatio_W
        btn_text: panel.question && panel.box.reject ? panel.box.reject : qsTr("取消")
        onRelease: cpp_tool.answer_modal_box(0)
    }
    BoxButton {
        objectName: "modalBoxAgree"
        width: (panel.question ? 170 : 180) * dShowRatio_W
        x: panel.question ? parent.width - width - 40 * dShowRatio_W : (parent.width - width) / 2
        btn_text: panel.box.agree ? panel.box.agree : qsTr("确认")
        onRelease: cpp_tool.answer_modal_box(1)
    }
}
