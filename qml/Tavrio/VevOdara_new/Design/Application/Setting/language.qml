import QtQuick 2.12
import QtQuick.Controls 2.12
import VNQML 1.0
import Navigation 1.0
import "../message.js" as Box

// The language list. Choosing another language asks first; when the parameter module confirms,
// the language is stored and the program restarts into it.
ListFrame {
    id: root
    objectName: "languagePage"
    title: qsTr("语言切换")
    backUrl: Routes.settings

    // Each language in its own name; the row index is the stored m_nLanguage.
    readonly property var languages: ["中文(简体)", "English", "Deutsch", "Français", "Español", "Português", "Język Polski"]
    readonly property int currentLanguage: parseInt(cpp_para.try_get_para("m_nLanguage", "0"), 10) || 0
    property int chosenLanguage: -1

    function choose(index) {
        if (index === currentLanguage)
            return;
        Box.ask(qsTr("切换语言"), qsTr("请确认是否切换语言？"), "Qml##change_language##" + index, "param_mge");
    }

    // The restart releases the modules, so it must not run inside the module's own signal:
    // it waits for the timer, after the confirmation has returned.
    function restart() {
        call_module(tavrio, "closedog");
        call_module(param_mge, "reload_para_pack");
        cpp_main.reloadSoft();
    }

    Connections {
        // Gone once the restart has released the modules.
        target: param_mge || null
        onQml_change_language: {
            if (nIndex < 0 || nIndex >= root.languages.length)
                return;
            cpp_para.set_para("m_nLanguage", String(nIndex));
            cpp_para.set_para("m_nChangeLanguage", "1");
            root.chosenLanguage = nIndex;
            restartTimer.start();
        }
    }

    Timer {
        id: restartTimer
        interval: 100
        onTriggered: {
            root.visible = false;
            root.restart();
            root.destroy();
        }
    }

    ListView {
        id: languageList
        objectName: "languageList"
        x: 10 * dShowRatio_W
        width: Theme.rowWidth * dShowRatio_W
        height: parent.height - 10 * dShowRatio_H
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.languages
        ScrollBar.vertical: ListScrollBar {
            view: languageList
        }
        delegate: ListRow {
            objectName: "languageRow" + index
            text: modelData
            current: index === (root.chosenLanguage >= 0 ? root.chosenLanguage : root.currentLanguage)
            onChosen: root.choose(index)
        }
    }
}
