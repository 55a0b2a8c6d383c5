import QtQuick 2.12
import QtTest 1.2
import VNQML 1.0

// The two page frames and the list row: their keys, signals and return addresses.
Item {
    id: root
    width: 800
    height: 480
    property var shown: []
    // The pages the frames ask for, recorded.
    Connections {
        target: Host
        onPageWanted: root.shown.push(address)
    }

    Component {
        id: listComponent
        ListFrame {
            title: "List"
            ListRow {
                objectName: "row"
                text: "Row"
            }
        }
    }
    Component {
        id: panelComponent
        PanelFrame {
            title: "Panel"
            // Content as large as the page must not cover the title strip or the close icon.
            MouseArea {
                anchors.fill: parent
            }
        }
    }

    TestCase {
        name: "Frames"
        when: windowShown

        function init() {
            root.shown = [];
        }

        function test_back_and_close_data() {
            return [{
                    "tag": "list, signal only",
                    "component": listComponent,
                    "key": "backKey",
                    "signal": "back",
                    "url": ""
                }, {
                    "tag": "list, returns",
                    "component": listComponent,
                    "key": "backKey",
                    "signal": "back",
                    "url": "qrc:/x.qml"
                }, {
                    "tag": "panel, signal only",
                    "component": panelComponent,
                    "key": "closeIcon",
                    "signal": "close",
                    "url": ""
                }, {
                    "tag": "panel, returns",
                    "component": panelComponent,
                    "key": "closeIcon",
                    "signal": "close",
                    "url": "qrc:/x.qml"
                }];
        }
        function test_back_and_close(data) {
            var page = createTemporaryObject(data.component, root);
            if (data.signal === "back")
                page.backUrl = data.url;
            else
                page.closeUrl = data.url;
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", root);
            spy.target = page;
            spy.signalName = data.signal;
            var key = findChild(page, data.key);
            verify(key);
            // A press that leaves the key is no click: nothing happens.
            mousePress(key, 5, 5);
            mouseMove(key, -200, 200);
            mouseRelease(key, -200, 200);
            compare(spy.count, 0);
            mouseClick(key);
            compare(spy.count, 1);
            compare(root.shown, data.url === "" ? [] : [data.url]);
        }

        function test_title_taps_counted() {
            var page = createTemporaryObject(panelComponent, root);
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"titleTapped\" }", root);
            spy.target = page;
            var strip = findChild(page, "pageTitle");
            for (var i = 0; i < 5; ++i)
                mouseClick(strip);
            compare(spy.count, 5);
            compare(findChild(page, "pageTitleText").text, "Panel");
        }

        function test_list_content_below_title() {
            var page = createTemporaryObject(listComponent, root);
            var row = findChild(page, "row");
            var title = findChild(page, "pageTitle");
            verify(row.mapToItem(page, 0, 0).y >= title.y + title.height);
            compare(row.width, 780);
            compare(row.height, 80);
        }

        function test_row_acts_on_release_and_marks_current() {
            var page = createTemporaryObject(listComponent, root);
            var row = findChild(page, "row");
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: \"chosen\" }", root);
            spy.target = row;
            var tick = findChild(row, "rowTick");
            verify(!tick.visible);
            compare(row.button.color, Theme.boxFill);
            mousePress(row, 100, 40);
            compare(spy.count, 0);
            mouseRelease(row, 100, 40);
            compare(spy.count, 1);
            row.current = true;
            verify(tick.visible);
            compare(row.button.color, Theme.current);
        }
    }
}
