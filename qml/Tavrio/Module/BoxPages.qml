import QtQuick 2.12
import Navigation 1.0

// The window's end of the box service (cpp_tool): its message boxes open in the front layer, one
// of each kind at a time as ever; a box raised while its kind is open is declined at once, so
// nothing waits for it. The box hands the operator's answer back to the service.
Connections {
    target: cpp_tool
    onBox_raised: {
        var url = box.kind === 2 ? Routes.questionBox : Routes.messageBox;
        if (add_qml(url, m_front, {
                    "box_id": box.id
                }) === null)
            cpp_tool.answer_box(box.id, false);
    }
}
