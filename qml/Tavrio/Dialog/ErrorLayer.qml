import QtQuick 2.12
import VNQML 1.0
import Navigation 1.0
import "errortips.js" as Tips

// The error overlay over the whole window: the code the controller reports and its tip. Only
// the sleep code "05" goes away at a tap (and wakes the press); the others stay until the code
// 0 arrives.
Rectangle {
    id: errorLayer

    // The code shown ("" when hidden).
    property string code: ""
    readonly property var tips: Tips.tips()

    // nNum as the hub reports it, a number or its text: 0 hides the overlay, 1 to 5 show their
    // code, anything else changes nothing.
    function show_code(nNum) {
        var text = String(nNum);
        while (text.length < 2)
            text = "0" + text;
        if (nNum === 0 || String(nNum) === "0") {
            visible = false;
            code = "";
            return;
        }
        if (tips[text] === undefined)
            return;
        code = text;
        visible = true;
    }

    visible: false
    color: Theme.dim

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (errorLayer.code === "05") {
                send_cmd("VevOdaraMotion", "Qml##E05##0");
                errorLayer.visible = false;
                errorLayer.code = "";
            }
        }
    }
    // The panel's documents are read only when first shown: see the window.
    Loader {
        width: 640
        height: 400
        anchors.centerIn: parent
        active: errorLayer.visible
        source: Routes.errorOverlay
    }
}
