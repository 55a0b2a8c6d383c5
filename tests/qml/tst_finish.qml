import QtQuick 2.12
import QtTest 1.2
import "qrc:/Module"
import "qrc:/Dialog"
import VNQML 1.0

// What an operator notices on the keyboards and dialogs: a back key that cannot be taken for the
// confirm key, and a close dialog that leaves nothing behind it live.
TestWindow {
    id: root

    // The page behind the dialog: counts the touches that reach it.
    MouseArea {
        id: behind
        anchors.fill: parent
        property int taps: 0
        onClicked: taps += 1
    }
    Item {
        id: dialogLayer
        anchors.fill: parent
    }
    Component {
        id: keyboardComponent
        TextKeyboardPage {
            title: "编辑名称"
        }
    }
    Component {
        id: closeComponent
        CloseDialog {}
    }

    TestCase {
        name: "Finish"
        when: windowShown

        function init() {
            cpp_tool.reset();
            behind.taps = 0;
        }

        function test_back_key_is_not_the_confirm_key() {
            var page = createTemporaryObject(keyboardComponent, root);
            var back = findChild(page, "keyboardBack");
            verify(!Qt.colorEqual(back.color, Theme.danger));
            verify(findChild(back, "keyboardBackText").text !== "");
        }

        function test_close_dialog_is_modal() {
            var dialog = createTemporaryObject(closeComponent, dialogLayer);
            var panel = findChild(dialog, "closePanel");
            // Beside the panel, on each side, and on the panel's own text.
            var points = [[5, 5], [795, 475], [panel.x - 10, panel.y + 10],
                          [panel.x + panel.width / 2, panel.y + 20]];
            for (var i = 0; i < points.length; ++i)
                mouseClick(root, points[i][0], points[i][1]);
            compare(behind.taps, 0);
            verify(dialog.visible);
            mouseClick(findChild(dialog, "closeCancel"));
            tryVerify(function () { return dialogLayer.children.length === 0; });
            mouseClick(root, 5, 5);
            compare(behind.taps, 1);
        }
    }
}
