import QtQuick 2.12
import QtQuick.Window 2.12
import "Module"
import "Dialog"
import VNQML 1.0
import Navigation 1.0

// The panel's single window: its scale factors and font, the global property object, and its
// layers from the bottom up: the page (m_root), the overlays, the keyboards, the stackable
// dialogs (m_front), the one temporary dialog (m_dialog) and the framework's modal boxes. What
// happens in them lives in files of their own; the functions below are the window's interface,
// which every page calls by name.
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

    // --- the window's interface to the pages -------------------------------------------------

    function show_qml(url, frame) {
        return navigator.show_qml(url, frame);
    }
    function add_qml(url, frame, paravalue) {
        return navigator.add_qml(url, frame, paravalue);
    }
    function delete_qml(url, frame) {
        navigator.delete_qml(url, frame);
    }
    function clear_childs(frame) {
        navigator.clear_childs(frame);
    }
    function run_later(ms, callback, owner) {
        navigator.run_later(ms, callback, owner);
    }
    function show_error(nNum) {
        tErrorForm.show_code(nNum);
    }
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
        return Routes.images + (name === undefined ? para("backimg", "壁纸1.png") : name);
    }

    Component.onCompleted: {
        compute_ratios();
        startSequence.begin();
    }

    onClosing: {
        close.accepted = false;
        send_cmd("GrblLaserMotion", "Qml##Quit");
        show_qml(Routes.closeDialog, m_dialog);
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
    Navigator {
        id: navigator
    }
    StartSequence {
        id: startSequence
    }
    HubPages {}
    BoxPages {}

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

    // --- layers (later siblings lie above earlier ones of the same z) ----------------------

    Item {
        id: m_root
        objectName: "m_root"
        anchors.fill: parent
        z: 0
    }

    // The overlays and keyboards build their contents when first shown, not at every start,
    // and the error and emergency panels are named by address so that even their documents are
    // read only then: each text size is a font of its own to prepare, and each document one
    // more for the type loader, which the first frame of the work screen would wait for.
    LanguageLock {
        id: lock_language
        objectName: "lock_language"
        anchors.fill: parent
        z: 30
        fontFamily: localFont.name
        textScale: window.dShowRatio_Min
    }
    ErrorLayer {
        id: tErrorForm
        objectName: "tErrorForm"
        anchors.fill: parent
        z: 0
    }
    EmergencyLayer {
        id: tEmergencyForm
        objectName: "tEmergencyForm"
        anchors.fill: parent
        z: 0
    }
    Keyboards {
        anchors.fill: parent
        z: 30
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

    // The framework's boxes, over everything; the asking code hears the answer later.
    ModalBox {
        anchors.fill: parent
        z: 1000
    }
}
