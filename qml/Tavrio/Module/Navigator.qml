import QtQuick 2.12
import Navigation 1.0
import "../VevOdara_new/Design/Application/message.js" as Box

// The window's page functions: replace the page in a layer, open a dialog once per address,
// close it again, and call something later without holding up the screen. The window offers
// them to every page by name.
QtObject {
    id: navigator

    function create_in(url, frame, properties) {
        var component = Qt.createComponent(url);
        if (component.status !== Component.Ready) {
            console.warn("cannot load", url, component.errorString());
            return null;
        }
        var obj = properties === undefined ? component.createObject(frame) : component.createObject(frame, properties);
        if (obj === null)
            console.warn("cannot create", url);
        return obj;
    }
    function clear_childs(frame) {
        var kids = frame.children;
        for (var i = kids.length - 1; i >= 0; --i)
            kids[i].destroy();
    }
    // Whether the page file is compiled into the program; pages still to be written are named
    // by tiles and rows already.
    function page_exists(url) {
        if (typeof cpp_tool === "undefined" || !cpp_tool || typeof cpp_tool.resource_exists !== "function")
            return true;
        return cpp_tool.resource_exists(String(url));
    }
    function tell_operator(text) {
        Box.show("", text);
    }
    function log_failure(text) {
        console.warn(text);
        if (typeof cpp_log !== "undefined" && cpp_log)
            cpp_log.elog(text);
    }
    // Replaces the page in frame. The new page is built first: when it cannot be, the shown
    // page stays and answers as before, and the operator is told why nothing happened.
    function show_qml(url, frame) {
        if (!page_exists(url)) {
            log_failure("page not available yet: " + url);
            tell_operator(qsTr("该功能暂未开放，敬请期待。"));
            return null;
        }
        // Only QML documents are pages; the engine must not be asked to load anything else.
        var isPage = /\.qml$/.test(String(url));
        var component = isPage ? Qt.createComponent(url) : null;
        var obj = component !== null && component.status === Component.Ready ? component.createObject(frame) : null;
        if (obj === null) {
            var reason = !isPage ? "not a QML page" : (component.status === Component.Error ? component.errorString() : "creation failed");
            log_failure("cannot open page " + url + ": " + reason);
            tell_operator(qsTr("页面打开失败，请重试或联系售后。"));
            return null;
        }
        var kids = frame.children;
        for (var i = kids.length - 1; i >= 0; --i) {
            if (kids[i] !== obj)
                kids[i].destroy();
        }
        return obj;
    }
    function add_qml(url, frame, paravalue) {
        var kids = frame.children;
        for (var i = 0; i < kids.length; ++i) {
            if (kids[i].component_src !== undefined && kids[i].component_src === url)
                return null;
        }
        return create_in(url, frame, {
                "component_src": url,
                "input_para": paravalue === undefined ? {} : paravalue
            });
    }
    function delete_qml(url, frame) {
        var kids = frame.children;
        for (var i = kids.length - 1; i >= 0; --i) {
            if (kids[i].component_src !== undefined && kids[i].component_src === url)
                kids[i].destroy();
        }
    }

    // Calls callback once after ms milliseconds without holding up the screen. The timer
    // belongs to owner (the navigator when none is given): a page that is gone by then takes
    // its pending call with it.
    function run_later(ms, callback, owner) {
        laterTimer.createObject(owner === undefined ? navigator : owner, {
                "interval": ms,
                "callback": callback
            });
    }
    property Component laterTimer: Component {
        Timer {
            property var callback: null
            running: true
            repeat: false
            onTriggered: {
                var fn = callback;
                callback = null;
                destroy();
                if (fn)
                    fn();
            }
        }
    }
}
