#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// The scenes of the screenshots, shared with the test that renders them in every language: each
// is a short script run in the main window's context.

struct Scene
{
    const char *file;
    const char *script; // run in the main window's context before the grab
};

// Every scene starts from the work screen with no overlay, box or keyboard. A scene's own texts
// are translated in the context of the page that shows them on the panel (qsTranslate), since
// qsTr here would look them up in the main window's context.
inline const char *const kReset = R"(
    clear_childs(m_front); clear_childs(m_dialog);
    show_error(0); tEmergencyForm.visible = false; lock_language.visible = false;
    m_para.close_keyboard(); m_para.isShowFuncKeyBoard = false;
)";

inline const Scene kScenes[] = {
    {"work.png", "show_qml(workFrameUrl, m_root)"},
    {"application_menu.png", "cpp_para.set_para('m_nTabBarIndex', 1);"
                             "show_qml(Routes.applicationFrame, m_root)"},
    {"application_menu_self.png",
     "var folder = param_mge.get_config_path() + 'TechLibrary/MainMaterial/Guest/SelfMaterial';"
     "param_mge.check_dir_exist(folder, 1);"
     "['T-Shirt', 'Mug', 'Cap', 'Tote bag', 'Puzzle'].forEach(function (name) {"
     "    param_mge.add_new_selfmaterial(folder, name); });"
     "cpp_para.set_para('m_nTabBarIndex', 1);"
     "show_qml(Routes.applicationFrame, m_root)"},
    {"page_not_available.png",
     "cpp_para.set_para('m_nTabBarIndex', 1);"
     "show_qml(Routes.applicationFrame, m_root);"
     "show_qml('qrc:/VevOdara_new/Design/Application/NotYetWritten.qml', m_root)"},
    {"application_materials.png", "cpp_para.set_para('m_nTabBarIndex', 0);"
                                  "show_qml(Routes.applicationFrame, m_root)"},
    {"error_E01.png", "show_qml(workFrameUrl, m_root); show_error(1)"},
    {"error_E05.png", "show_qml(workFrameUrl, m_root); show_error(5)"},
    {"emergency.png", "show_qml(workFrameUrl, m_root); tEmergencyForm.visible = true"},
    {"language_restart.png", "show_qml(workFrameUrl, m_root); lock_language.visible = true"},
    {"message_info.png", "show_qml(workFrameUrl, m_root);"
                         "cpp_tool.raise_box(0, '', "
                         "qsTranslate('MaterialNameKeyboard', '材质名称不能为空'), '', '')"},
    {"message_question.png", "show_qml(workFrameUrl, m_root);"
                             "cpp_tool.raise_box(2, '', qsTranslate('Setting', "
                             "'将删除全部用户及设置,确定恢复出厂设置吗？'), '', '')"},
    {"close_dialog.png", "show_qml(workFrameUrl, m_root); show_qml(Routes.closeDialog, m_dialog)"},
    {"keypad.png",
     "show_qml(workFrameUrl, m_root);"
     "var input = Qt.createQmlObject('import QtQuick 2.12; TextInput { visible: false; text: "
     "\"25\" }', m_root);"
     "m_para.targetInput = input; m_para.targetName = qsTranslate('gallery', '温度补偿'); "
     "m_para.targetInputId = '1';"
     "m_para.isShowMoveKeyBoard = true"},
    {"text_keyboard.png",
     "clear_childs(m_root);"
     "Qt.createQmlObject('import QtQuick 2.12; import \"qrc:/Module\"; TextKeyboardPage { title: "
     "qsTranslate(\"MaterialNameKeyboard\", \"编辑名称\"); initial_text: \"M1\" }', m_root)"},
    {"library.png", "show_qml('qrc:/screenshots/gallery.qml', m_root)"},
    {"statistics_chart.png", R"(
        var lib = param_mge.get_TechLibrary_path();
        var total = 0;
        for (var k = 29; k >= 0; --k) {
            var d = new Date(); d.setDate(d.getDate() - k);
            var key = Qt.formatDate(d, 'yyyy/MM/dd');
            var pieces = (k * 7) % 13 + (k % 6 === 0 ? 2 : 4);
            total += pieces;
            param_mge.set_path_fp_para(lib, 'Production', 'ProductionCount.ini', key,
                                       String(pieces));
        }
        cpp_para.set_para('m_nProductionCount', String(total));
        var page = show_qml(Routes.production,
                            m_root);
        page.view = 1)"},
    {"statistics_shares.png", "var page = "
                              "show_qml(Routes.production, "
                              "m_root); page.view = 2"},
    {"history.png", "show_qml(Routes.history, "
                    "m_root)"},
    {"setting_machine_code.png", "var page = show_qml(Routes.machineParameters, "
                                 "m_root); page.titleTaps = 5; page.askingCode = true"},
    {"setting_machine_unlocked.png", "var page = show_qml(Routes.machineParameters, "
                                     "m_root); page.titleTaps = 5; page.unlocked = true"},
    {"text_keyboard_caps.png",
     "clear_childs(m_root);"
     "var page = Qt.createQmlObject('import QtQuick 2.12; import \"qrc:/Module\"; TextKeyboardPage "
     "{ title: qsTranslate(\"MaterialNameKeyboard\", \"编辑名称\"); title_width: 350 * "
     "dShowRatio_W; field_width: 251 * "
     "dShowRatio_W; initial_text: \"User\" }', m_root);"
     "page.keys.caps = true"},
};

// The page files of the screens (resource paths ":/VevOdara_new/Design/..."), without the parts
// of the work and application frames, which show in the frames' scenes. A file that turns out
// not to fill the window when shown is a component, not a page.
inline QStringList designPages()
{
    static const QStringList parts = {"VevOdaraWorkTopBar.qml",    "VevOdaraWork.qml",
                                      "VevOdaraWorkBottomBar.qml", "MainApp.qml",
                                      "ApplicationDesigner.qml",   "MaterialStatusBar.qml",
                                      "MaterialSelect.qml",        "Application.qml"};
    QStringList pages;
    QDirIterator it(QStringLiteral(":/VevOdara_new/Design"), {QStringLiteral("*.qml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!parts.contains(QFileInfo(path).fileName()))
            pages.append(path);
    }
    pages.sort();
    return pages;
}

// Whether the layer holds one item that covers the whole window: a page, not a component.
inline bool coversWindow(QQuickWindow *window, const QString &layerName)
{
    const auto *layer = window->findChild<QQuickItem *>(layerName);
    const QList<QQuickItem *> items = layer ? layer->childItems() : QList<QQuickItem *>();
    return items.size() == 1 && items.first()->width() >= window->width() &&
           items.first()->height() >= window->height();
}
