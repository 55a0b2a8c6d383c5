import QtQuick 2.12
import QtTest 1.2
import Navigation 1.0
import VNQML 1.0

// The main window: start sequence, error overlay, pop-up protocol, message boxes and the close
// request.
Item {
    id: root

    property var window: null

    TestCase {
        name: "MainWindow"
        when: windowShown

        function init() {
            cpp_para.reset();
            cpp_tool.reset();
            param_mge.reset();
        }
        function cleanup() {
            if (root.window) {
                root.window.destroy();
                root.window = null;
                wait(0);
            }
        }
        // Opens the window and waits for its start timer to have shown the first page.
        function open_window() {
            var component = Qt.createComponent("qrc:/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            root.window = component.createObject(null);
            verify(root.window);
            tryVerify(function () {
                return layer("m_root").children.length > 0;
            }, 3000);
            return root.window;
        }
        function layer(name) {
            return findChild(root.window.contentItem, name);
        }
        function para(name) {
            return cpp_para.has(name) ? cpp_para.get_para(name) : undefined;
        }
        function module_commands() {
            return cpp_tool.commands().filter(function (c) {
                return c.indexOf("Qml##Bee##") < 0;
            });
        }

        // An ordinary start resets what the parameter module says a power-on starts from before
        // the first page reads it, and applies the stored brightness.
        function test_ordinary_start() {
            cpp_para.put("m_nBright", "150");
            open_window();
            compare(param_mge.calls()[0], "reset_for_power_on");
            compare(param_mge.calls().filter(function (c) {
                return c === "reset_for_power_on";
            }).length, 1);
            compare(cpp_para.sleeps(), []);
            verify(module_commands().indexOf("tavrio|Qml##SetBright##150") >= 0);
            compare(root.window.dShowRatio_Min, 1);
            compare(root.window.title, "Tavrio R4_V1.02.018");
        }

        // Mean brightness of a part of a grab.
        function brightness(image, x0, y0, w, h) {
            var sum = 0;
            var n = 0;
            for (var y = y0; y < y0 + h; y += 4) {
                for (var x = x0; x < x0 + w; x += 4) {
                    var c = image.pixel(x, y);
                    sum += (c.r + c.g + c.b) / 3;
                    ++n;
                }
            }
            return sum / n;
        }
        // "准备中" stands bright over the dimmed work screen, whose set-point digits show through.
        function check_overlay_picture(shot) {
            var middle = brightness(shot, 300, 200, 200, 80);
            var corner = brightness(shot, 20, 120, 120, 120);
            verify(middle > corner + 0.05, "no text over the dimmed screen: " + middle + " / " + corner);
            var digits = brightness(shot, 280, 125, 90, 35);
            verify(digits > corner + 0.02, "the work screen does not show through");
        }
        function test_language_restart_keeps_user() {
            cpp_para.put("m_nChangeLanguage", "1");
            cpp_para.put("m_curUserName", "Bob");
            var started = new Date().getTime();
            open_window();
            var lock = layer("lock_language");
            verify(lock.visible);
            compare(layer("m_root").children.length, 1);

            // A second later the overlay is on the screen, drawn over the work screen: the
            // window went on drawing meanwhile.
            wait(1000);
            verify(lock.visible);
            var shot = grabImage(root.window.contentItem);
            // The software renderer (a run without an X server) grabs nothing.
            if (Qt.platform.pluginName === "xcb")
                compare(shot.width, 800);
            if (shot.width === 800)
                check_overlay_picture(shot);
            compare(para("m_nChangeLanguage"), "1");

            tryVerify(function () { return !lock.visible; }, 4000);
            verify(new Date().getTime() - started >= 3000);
            compare(para("m_nChangeLanguage"), "0");
            compare(cpp_para.sleeps(), []);
            compare(para("m_curUserName"), "Bob");
            compare(para("m_nNeedRunBee"), undefined);
            // Only the work screen touches a material file: the user's own.
            param_mge.calls().forEach(function (c) { verify(c.indexOf("|Bob|") > 0, c); });
            compare(layer("m_root").children.length, 1);
        }

        function test_error_overlay_data() {
            return [
                { tag: "code 3", before: 0, code: 3, visible: true, text: "E03" },
                { tag: "code 6 leaves it hidden", before: 0, code: 6, visible: false, text: "" },
                { tag: "code 6 leaves it shown", before: 1, code: 6, visible: true, text: "E01" },
                { tag: "number 0 hides", before: 2, code: 0, visible: false, text: "" },
                { tag: "text 0 hides", before: 2, code: "0", visible: false, text: "" },
                { tag: "text 5", before: 0, code: "5", visible: true, text: "E05" }
            ];
        }
        function test_error_overlay(data) {
            open_window();
            cpp_signal.update_vevodara_ErrorMsg(data.before);
            root.window.show_error(data.code);
            var overlay = layer("tErrorForm");
            compare(overlay.visible, data.visible);
            if (data.visible)
                compare(findChild(overlay, "errorCodeText").text, data.text);
        }

        function test_error_overlay_tap() {
            open_window();
            var overlay = layer("tErrorForm");
            cpp_signal.update_vevodara_ErrorMsg(3);
            mouseClick(overlay);
            verify(overlay.visible);
            compare(module_commands().filter(function (c) { return c.indexOf("Qml##E05") >= 0; }), []);

            cpp_signal.update_vevodara_ErrorMsg(5);
            mouseClick(overlay);
            verify(!overlay.visible);
            verify(module_commands().indexOf("VevOdaraMotion|Qml##E05##0") >= 0);
        }

        function test_emergency_overlay() {
            open_window();
            cpp_signal.update_vevodara_EmergencyForm(true);
            verify(layer("tEmergencyForm").visible);
            cpp_signal.update_vevodara_EmergencyForm(false);
            verify(!layer("tEmergencyForm").visible);
        }

        function test_add_qml_refuses_second_copy() {
            open_window();
            var front = layer("m_front");
            var url = "qrc:/Dialog/ShowMessageBox.qml";
            verify(root.window.add_qml(url, front) !== null);
            compare(root.window.add_qml(url, front), null);
            cpp_signal.qml_test("");
            compare(front.children.length, 1);
            cpp_signal.qml_test("?");
            compare(front.children.length, 2);
            compare(front.children[0].input_para, {});
            root.window.delete_qml(url, front);
            tryCompare(front.children, "length", 1);
        }

        function test_question_box_data() {
            return [
                { tag: "sends its command", cmd: "Qml##RestoreDefaultSet", to: "param_mge", expected: ["param_mge|Qml##RestoreDefaultSet"] },
                { tag: "nothing when empty", cmd: "", to: "param_mge", expected: [] }
            ];
        }
        function test_question_box(data) {
            open_window();
            cpp_para.put("m_strMessageInfo", "sure?");
            cpp_para.put("m_strMessageCmd", data.cmd);
            cpp_para.put("m_strMessageCmdTo", data.to);
            cpp_signal.qml_test("?");
            var front = layer("m_front");
            var box = front.children[0];
            compare(findChild(box, "messageText").value, "sure?");
            cpp_tool.reset();
            mouseClick(findChild(box, "boxConfirm"));
            compare(module_commands(), data.expected);
            tryCompare(front.children, "length", 0);
        }

        function test_question_box_cancel_and_info_box_send_nothing() {
            open_window();
            cpp_para.put("m_strMessageCmd", "Qml##clearcount");
            cpp_para.put("m_strMessageCmdTo", "VevOdaraMotion");
            var front = layer("m_front");
            cpp_signal.qml_test("?");
            mouseClick(findChild(front.children[0], "boxCancel"));
            tryCompare(front.children, "length", 0);
            cpp_signal.qml_test("");
            mouseClick(findChild(front.children[0], "boxConfirm"));
            tryCompare(front.children, "length", 0);
            compare(module_commands().filter(function (c) { return c.indexOf("clearcount") >= 0; }), []);
        }

        function test_close_request_is_refused_and_asks() {
            open_window();
            root.window.close();
            verify(root.window.visible);
            verify(module_commands().indexOf("GrblLaserMotion|Qml##Quit") >= 0);
            verify(module_commands().indexOf("Tcp_FileTransfer|exit_soft") >= 0);
            var dialog = layer("m_dialog");
            compare(dialog.children.length, 1);
            mouseClick(findChild(dialog.children[0], "closeCancel"));
            verify(module_commands().indexOf("Tcp_FileTransfer|enter_soft") >= 0);
            tryCompare(dialog.children, "length", 0);
        }

        function test_page_navigation() {
            open_window();
            var page = layer("m_root");
            root.window.show_qml("qrc:/VevOdara_new/Design/ApplicationDesigner.qml", page);
            tryCompare(page.children, "length", 1);
            var pager = findChild(page.children[0], "mainApp");
            verify(pager);
            compare(pager.currentIndex, 1); // no stored page: the menu
            verify(module_commands().indexOf("VevOdaraMotion|Qml##ResetE05Count") >= 0);

            cpp_para.set_para("m_nTabBarIndex", 0);
            root.window.show_qml("qrc:/VevOdara_new/Design/ApplicationDesigner.qml", page);
            tryCompare(page.children, "length", 1);
            compare(findChild(page.children[0], "mainApp").currentIndex, 0);
        }

        // The window connects the component library: its scale and font, the parameter store
        // and its refresh, the key click to the system module, and the pages its frames ask for.
        function test_component_library_is_connected() {
            open_window();
            compare(Theme.scaleMin, root.window.dShowRatio_Min);
            verify(Theme.fontFamily !== "");
            cpp_para.put("m_nSample", "7");
            compare(Host.read("m_nSample", "0"), "7");
            Host.write("m_nSample", "8");
            compare(para("m_nSample"), "8");
            var refreshed = createTemporaryQmlObject("import QtTest 1.2; import VNQML 1.0; SignalSpy { target: Host; signalName: \"refresh\" }", root);
            cpp_signal.qml_fresh_parameter();
            compare(refreshed.count, 1);
            cpp_tool.reset();
            Host.keyClick(true);
            Host.keyClick(false);
            compare(cpp_tool.commands(), ["tavrio|Qml##Bee##1", "tavrio|Qml##Bee##0"]);
            Host.pageWanted(Routes.settings);
            tryVerify(function () {
                var pages = layer("m_root").children;
                return pages.length === 1 && pages[0].objectName === "settingPage";
            }, 3000);
        }

        // A mistyped address in the route table would leave its page unreachable, with nothing
        // but a log line to show for it: every route names a document that is compiled in. (The
        // singleton does not list its properties, so the names come from its text.)
        function test_every_route_is_compiled_in() {
            var request = new XMLHttpRequest();
            request.open("GET", "qrc:/Navigation/Routes.qml", false);
            request.send();
            var names = request.responseText.match(/property string \w+/g).map(function (line) {
                return line.split(" ")[2];
            });
            var count = 0;
            for (var i = 0; i < names.length; ++i) {
                var url = Routes[names[i]];
                if (!/\.qml$/.test(url))
                    continue;
                ++count;
                verify(cpp_tool.resource_exists(url), names[i] + ": " + url);
            }
            verify(count >= 40, "routes found: " + count);
        }

        function test_framework_modal_box_data() {
            return [
                { tag: "question agreed", kind: 2, button: "modalBoxAgree", answer: 1, rejectShown: true },
                { tag: "question rejected", kind: 2, button: "modalBoxReject", answer: 0, rejectShown: true },
                { tag: "information", kind: 0, button: "modalBoxAgree", answer: 1, rejectShown: false }
            ];
        }
        function test_framework_modal_box(data) {
            open_window();
            var box = findChild(root.window.contentItem, "modalBox");
            verify(!box.visible);
            cpp_tool.show_box({ "kind": data.kind, "title": "T", "info": "I", "agree": "", "reject": "" });
            verify(box.visible);
            compare(findChild(box, "modalBoxReject").visible, data.rejectShown);
            mouseClick(findChild(box, data.button));
            compare(cpp_tool.answers(), [data.answer]);
        }

        function test_background_follows_the_hub() {
            cpp_para.put("backimg", "壁纸3.png");
            open_window();
            var frame = layer("m_root").children[0];
            var background = findChild(frame, "frameBackground");
            compare(String(background.source), "qrc:/VevOdara_new/Image/壁纸3.png");
            // The window's prefetch may still be decoding the start wallpaper (a slow board, or
            // emulation): the frame's picture then joins it and is ready when it is.
            tryCompare(background, "status", Image.Ready, 10000);
            cpp_signal.update_vevodara_Backimg("bk_0.png");
            compare(String(background.source), "qrc:/VevOdara_new/Image/bk_0.png");
            tryCompare(background, "status", Image.Ready, 10000);
        }
    }
}
