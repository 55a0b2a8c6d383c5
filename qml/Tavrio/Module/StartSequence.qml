import QtQuick 2.12
import Navigation 1.0

// The window's start: the stored brightness at once; a moment later the first page, the work
// frame. After a restart for a change of language user and material stay, and the language
// overlay holds off input for three seconds; after an ordinary power-on the parameter module
// resets what a power-on starts from.
QtObject {
    id: start

    // The work frame's documents, read on the engine's loader thread while the window shows its
    // first frame and the start timer runs; show_qml then finds them read. Dropped once shown.
    property Component workFramePrefetch: null

    property Timer startTimer: Timer {
        interval: 1
        repeat: false
        onTriggered: start.start_pages()
    }
    property Timer languageLockTimer: Timer {
        interval: 3000
        repeat: false
        onTriggered: {
            lock_language.visible = false;
            cpp_para.set_para("m_nChangeLanguage", "0");
        }
    }

    function begin() {
        workFramePrefetch = Qt.createComponent(Routes.workFrame, Component.Asynchronous);
        startTimer.start();
        send_cmd("tavrio", "Qml##SetBright##" + para("m_nBright", "100"));
    }

    function start_pages() {
        window.width = 800 * window.dShowRatio_W;
        window.height = 480 * window.dShowRatio_H;
        m_para.software_width = window.width;
        m_para.software_height = window.height;
        startTimer.stop();
        if (parseInt(para("m_nChangeLanguage", "0"), 10) === 1) {
            // The overlay is drawn over the working screen for its three seconds; the screen
            // keeps its pace meanwhile, only input is held off.
            show_qml(Routes.workFrame, m_root);
            lock_language.visible = true;
            languageLockTimer.start();
        } else {
            call_module(param_mge, "reset_for_power_on");
            show_qml(Routes.workFrame, m_root);
        }
        wallpaperPrefetch.source = "";
        workFramePrefetch = null;
    }
}
