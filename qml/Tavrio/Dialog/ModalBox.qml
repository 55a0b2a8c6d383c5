import QtQuick 2.12
import Navigation 1.0

// The framework's modal boxes, drawn over everything while C++ code waits for the answer. The
// box on top is cpp_tool.modal_box (kind 0 information, 1 warning, 2 question); an empty map
// means none.
Item {
    id: root
    objectName: "modalBox"

    property var box: cpp_tool.modal_box
    readonly property bool shown: box !== undefined && box !== null && box.title !== undefined
    visible: shown

    // The panel is built while a box is shown, and named by address: the window's start reads
    // not even its document.
    Loader {
        id: panel
        anchors.fill: parent
        source: root.shown ? Routes.modalBoxPanel : ""
        // Bound once the panel is there; it goes with the panel, so nothing is left to restore.
        onLoaded: item.box = Qt.binding(function () {
                return root.shown ? root.box : ({});
            })
    }
}
