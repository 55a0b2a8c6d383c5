import QtQuick 2.12
import QtQuick.Window 2.12
import "Module"
import "Dialog"
import VNQML 1.0
import Navigation 1.0

// The panel's single window: scale factors, global property object, page layers and the
// overlays any page may need. Pages are created in m_root with show_qml, stackable dialogs in
// m_front with add_qml.
Window {
    id: window
    objectName: "mainWindow"
    visible: true
    width: 800
    height: 480
    color: Theme.pageDark
    title: m_para.software_title

    property real dShowRatio_W: 1.0
    property real dShowRatio_H: 1.0
    property real dShowRatio_Min: 1.0
    property real dShowRatio_Max: 1.0
    readonly property string workFrameUrl: Routes.workFrame
    // The error code the overlay shows ("" when hidden).
    property string errorCode: ""

    onWidthChanged: m_para.software_width = width
    onHeightChanged: m_para.software_height = height

    // The language the screens were started in (a change of language restarts the program).
    property int uiLanguage: parseInt(cpp_para.try_get_para("m_nLanguage", "0"), 10) || 0
    // The Latin-script languages read from the Latin font first: their punctuation at Latin
    // width (the main font draws quotes and apostrophes full width) and the letters the main
    // font lacks. Chinese, and what the Latin font lacks, comes from the main font.
    readonly property bool latinScript: uiLanguage >= 1 && uiLanguage <= 6
    FontLoader {
        id: mainFont
        source: "qrc:/Fonts/SourceHanSansCN-Regular.ttf"
    }
    FontLoader {
        id: latinFont
        source: "qrc:/Fonts/TavrioLatin-Regular.ttf"
    }
    QtObject {
        id: localFont
        readonly property string name: window.latinScript && latinFont.status === FontLoader.Ready ? latinFont.name : mainFont.name
    }

    // --- page functions -------------------------------------------------------------------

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
        cpp_para.set_para("m_strMessageTitle", "");
        cpp_para.set_para("m_strMessageInfo", text);
        add_qml(Routes.messageBox, m_front);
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
    // belongs to owner (the window when none is given): a page that is gone by then takes its
    // pending call with it.
    function run_later(ms, callback, owner) {
        laterTimer.createObject(owner === undefined ? window : owner, {
                "interval": ms,
                "callback": callback
            });
    }
    Component {
        id: laterTimer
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

    // --- module access --------------------------------------------------------------------

    function send_cmd(name, cmd) {
        if (typeof cpp_tool !== "undefined" && cpp_tool)
            cpp_tool.send_cmd(name, cmd);
    }
    // Calls an invokable operation of a module's context object when it has one.
    function call_module(obj, method, args) {
        if (obj && typeof obj[method] === "function")
            return obj[method].apply(obj, args === undefined ? [] : args);
        console.warn("no operation", method);
        return undefined;
    }
    function para(name, fallback) {
        return cpp_para.try_get_para(name, fallback);
    }
    // The address of a wallpaper by its file name; without one, the stored choice. The work
    // screen and the start-up prefetch below must ask for the very same address.
    function wallpaper_url(name) {
        return "qrc:/VevOdara_new/Image/" + (name === undefined ? para("backimg", "壁纸1.png") : name);
    }

    // --- start ----------------------------------------------------------------------------

    function compute_ratios() {
        dShowRatio_W = width / 800;
        dShowRatio_H = height / 480;
        var lo = Math.min(dShowRatio_W, dShowRatio_H);
        var hi = Math.max(dShowRatio_W, dShowRatio_H);
        if (lo > 1)
            lo = 1 + (lo - 1) * 0.3;
        dShowRatio_Min = lo;
        dShowRatio_Max = hi;
    }

    function start_pages() {
        width = 800 * dShowRatio_W;
        height = 480 * dShowRatio_H;
        m_para.software_width = width;
        m_para.software_height = height;
        startTimer.stop();
        if (parseInt(para("m_nChangeLanguage", "0"), 10) === 1) {
            // Restarted for a change of language: user and material stay.
            // The overlay is drawn over the working screen for its three seconds; the screen
            // keeps its pace meanwhile, only input is held off.
            show_qml(workFrameUrl, m_root);
            lock_language.visible = true;
            languageLockTimer.start();
        } else {
            // What an ordinary power-on starts from is the parameter module's rule.
            call_module(param_mge, "reset_for_power_on");
            show_qml(workFrameUrl, m_root);
        }
        wallpaperPrefetch.source = "";
        workFramePrefetch = null;
    }

    // The work frame's documents, read on the engine's loader thread while the window shows its
    // first frame and the start timer runs; show_qml then finds them read. Dropped once shown.
    property Component workFramePrefetch: null

    Component.onCompleted: {
        compute_ratios();
        workFramePrefetch = Qt.createComponent(workFrameUrl, Component.Asynchronous);
        startTimer.start();
        send_cmd("tavrio", "Qml##SetBright##" + para("m_nBright", "100"));
    }

    Timer {
        id: languageLockTimer
        interval: 3000
        repeat: false
        onTriggered: {
            lock_language.visible = false;
            cpp_para.set_para("m_nChangeLanguage", "0");
        }
    }

    Timer {
        id: startTimer
        interval: 1
        repeat: false
        onTriggered: window.start_pages()
    }

    // --- overlays -------------------------------------------------------------------------

    readonly property var errorTips: ({
            "01": qsTr("E01:温度控头故障,航空插头没插紧或探温棒损坏"),
            "02": qsTr("E02:发热板故障,开机后升温5分钟,温度变化没超过40℃/104°F"),
            "03": qsTr("E03:电磁铁故障,接线脱落或损坏"),
            "04": qsTr("E04:应变片故障,接线脱落或损坏"),
            "05": qsTr("E05:休眠状态,1小时无任何操作自动进入休眠并停止加热")
        })

    function show_error(nNum) {
        var code = String(nNum);
        while (code.length < 2)
            code = "0" + code;
        if (nNum === 0 || String(nNum) === "0") {
            tErrorForm.visible = false;
            errorCode = "";
            return;
        }
        if (errorTips[code] === undefined)
            return;
        errorCode = code;
        tErrorForm.visible = true;
    }

    onClosing: {
        close.accepted = false;
        send_cmd("GrblLaserMotion", "Qml##Quit");
        show_qml(Routes.closeDialog, m_dialog);
    }

    Connections {
        target: cpp_signal
        onUpdate_vevodara_ErrorMsg: window.show_error(nNum)
        onUpdate_vevodara_EmergencyForm: tEmergencyForm.visible = bShow
        onQml_test: {
            if (str === "?")
                window.add_qml(Routes.questionBox, m_front);
            else
                window.add_qml(Routes.messageBox, m_front);
        }
        onUpdate_chosematerial: window.add_qml(Routes.chooseMaterial, m_front)
        onUpdate_open_pdf: {
            m_para.pdfFile = strFile;
            window.show_qml(Routes.pdfViewer, m_root);
        }
    }

    Parameter {
        id: m_para
    }

    ComponentLibraryLink {
        scaleW: window.dShowRatio_W
        scaleH: window.dShowRatio_H
        scaleMin: window.dShowRatio_Min
        fontFamily: localFont.name
    }

    // Decodes the work screen's wallpaper on the image thread, on the second core, while the
    // window and the work screen are being built; the work screen's picture then finds it in
    // the image cache instead of decoding it on this thread. Dropped once the work screen
    // holds it. The fill mode is part of the cache's key: it must be the work screen's.
    Image {
        id: wallpaperPrefetch
        visible: false
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        source: window.wallpaper_url()
    }

    Item {
        id: m_root
        objectName: "m_root"
        anchors.fill: parent
        z: 0
    }

    // The overlays below build their contents when first shown, not at every start, and the
    // error and emergency panels are named by address so that even their documents are read
    // only then: each text size is a font of its own to prepare, and each document one more for
    // the type loader, which the first frame of the work screen would wait for.
    Rectangle {
        id: lock_language
        objectName: "lock_language"
        anchors.fill: parent
        z: 30
        visible: false
        color: Theme.dim
        MouseArea {
            anchors.fill: parent
        }
        Loader {
            anchors.centerIn: parent
            active: lock_language.visible
            sourceComponent: Text {
                text: qsTr("准备中")
                color: Theme.text
                font.family: localFont.name
                font.pixelSize: 60 * dShowRatio_Min
            }
        }
    }

    Rectangle {
        id: tErrorForm
        objectName: "tErrorForm"
        anchors.fill: parent
        z: 0
        visible: false
        color: Theme.dim
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (window.errorCode === "05") {
                    window.send_cmd("VevOdaraMotion", "Qml##E05##0");
                    tErrorForm.visible = false;
                    window.errorCode = "";
                }
            }
        }
        Loader {
            width: 640
            height: 400
            anchors.centerIn: parent
            active: tErrorForm.visible
            source: Routes.errorOverlay
        }
    }

    Rectangle {
        id: tEmergencyForm
        objectName: "tEmergencyForm"
        anchors.fill: parent
        z: 0
        visible: false
        color: Theme.dim
        MouseArea {
            anchors.fill: parent
        }
        Loader {
            width: 640
            height: 400
            anchors.centerIn: parent
            active: tEmergencyForm.visible
            source: Routes.emergencyOverlay
        }
    }

    // The keyboards are built the first time they are wanted, not at start; they are named by
    // address so that even their documents are read only then.
    Loader {
        id: keyBoardLoader
        z: 30
        anchors.centerIn: parent
        width: m_para.keyboard_width
        height: m_para.keyboard_height
        visible: m_para.isShowMoveKeyBoard && m_para.enableShowMoveKeyBoard
        active: false
        onVisibleChanged: if (visible) active = true
        source: Routes.numericKeypad
        onLoaded: {
            item.objectName = "keyBoard";
            item.select_all();
        }
        Connections {
            target: keyBoardLoader.item
            ignoreUnknownSignals: true
            onVisibleChanged: keyBoardLoader.item.select_all()
        }
    }

    Loader {
        id: funckeyBoardLoader
        z: 30
        anchors.centerIn: parent
        width: m_para.keyboard_width
        height: m_para.keyboard_height
        visible: m_para.isShowFuncKeyBoard
        active: false
        onVisibleChanged: if (visible) active = true
        source: Routes.functionKeyboard
        onLoaded: {
            item.objectName = "funckeyBoard";
            item.select_all();
        }
        Connections {
            target: funckeyBoardLoader.item
            ignoreUnknownSignals: true
            onVisibleChanged: funckeyBoardLoader.item.select_all()
        }
    }

    Item {
        id: m_front
        objectName: "m_front"
        anchors.fill: parent
        z: 20
    }

    Item {
        id: m_dialog
        objectName: "m_dialog"
        anchors.fill: parent
        z: 30
    }

    // The framework's modal boxes: C++ code waits until the operator answers.
    ModalBox {
        anchors.fill: parent
        z: 1000
    }
}
