import QtQuick 2.12
import VNQML 1.0

// Asks before the program quits. Modal: the window behind is dimmed and takes no touch while
// the question is open, so a press meant for the dialog cannot start the press behind it.
Rectangle {
    id: root
    objectName: "closeDialog"

    anchors.fill: parent
    color: Theme.dim

    function call_if(obj, method) {
        if (obj && typeof obj[method] === "function")
            obj[method]();
    }

    Component.onCompleted: cpp_tool.send_cmd("Tcp_FileTransfer", "exit_soft")

    MouseArea {
        objectName: "closeBackdrop"
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: panel
        objectName: "closePanel"
        width: 350 * dShowRatio_W
        height: 200 * dShowRatio_H
        anchors.centerIn: parent
        radius: 20 * dShowRatio_H
        color: Theme.boxFill
        border.width: 2 * dShowRatio_Min
        border.color: Theme.accent

        Text {
            objectName: "closeQuestion"
            x: 30 * dShowRatio_W
            y: 25 * dShowRatio_H
            width: 290 * dShowRatio_W
            height: 92 * dShowRatio_H
            text: qsTr("Would you like to quit?")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: localFont.name
            font.pixelSize: 22 * dShowRatio_Min
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }

        BoxButton {
            objectName: "closeCancel"
            x: 30 * dShowRatio_W
            y: 135 * dShowRatio_H
            width: 130 * dShowRatio_W
            height: 45 * dShowRatio_H
            btn_text: qsTr("Cancel")
            onRelease: {
                cpp_tool.send_cmd("Tcp_FileTransfer", "enter_soft");
                root.destroy();
            }
        }
        BoxButton {
            objectName: "closeYes"
            x: parent.width - width - 30 * dShowRatio_W
            y: 135 * dShowRatio_H
            width: 130 * dShowRatio_W
            height: 45 * dShowRatio_H
            btn_text: qsTr("Yes")
            onRelease: {
                root.call_if(typeof tavrio !== "undefined" ? tavrio : null, "exitSoft");
                Qt.quit();
            }
        }
    }
}
