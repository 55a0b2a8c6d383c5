import QtQuick 2.12
import QtTest 1.2
import VNQML 1.0
import "qrc:/Module"

// The text keyboard page: initial selection, caps, delete, confirm and back.
TestWindow {
    id: root

    // The key clicks asked for, in order (true: down).
    property var keyClicks: []
    Connections {
        target: Host
        onKeyClick: root.keyClicks.push(down)
    }
    Component {
        id: pageComponent
        TextKeyboardPage {
            title: "编辑名称"
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "TextKeyboard"
        when: windowShown

        function init() {
            root.keyClicks = [];
        }
        function press(page, key) {
            var k = findChild(page, "textkey_" + key);
            verify(k, key);
            mouseClick(k);
        }

        function test_first_key_replaces_initial_text() {
            var page = createTemporaryObject(pageComponent, root, { "initial_text": "M1" });
            compare(page.field.selectedText, "M1");
            press(page, "a");
            compare(page.text, "a");
            compare(root.keyClicks, [true, false]);
        }

        function test_caps() {
            var page = createTemporaryObject(pageComponent, root);
            press(page, "#caps");
            compare(page.keys.label_of("#caps"), "CAP");
            press(page, "a");
            press(page, "b");
            press(page, "7");
            press(page, "_");
            compare(page.text, "AB7_");
            press(page, "#caps");
            press(page, "c");
            compare(page.text, "AB7_c");
        }

        function test_delete_data() {
            return [
                { tag: "one selected left to right", start: 1, end: 2, expected: "ac" },
                { tag: "two selected", start: 0, end: 2, expected: "c" },
                { tag: "no selection", start: -1, end: -1, expected: "ab" }
            ];
        }
        function test_delete(data) {
            var page = createTemporaryObject(pageComponent, root, { "initial_text": "abc" });
            page.field.deselect();
            page.field.cursorPosition = 3;
            if (data.start >= 0)
                page.field.select(data.start, data.end);
            press(page, "#del");
            compare(page.text, data.expected);
        }

        function test_confirm_and_back() {
            var page = createTemporaryObject(pageComponent, root, { "initial_text": "User", "password": true });
            var confirmed = createTemporaryObject(spyComponent, root, { "target": page, "signalName": "confirmed" });
            var back = createTemporaryObject(spyComponent, root, { "target": page, "signalName": "back" });
            compare(page.field.echoMode, TextInput.Password);
            press(page, "#ok");
            compare(confirmed.count, 1);
            compare(confirmed.signalArguments[0][0], "User");
            mouseClick(findChild(page, "keyboardBack"));
            compare(back.count, 1);
        }
    }
}
