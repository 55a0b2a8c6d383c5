#pragma once

#include "messageboxes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The framework's tool object for the screens (context object "cpp_tool"): command strings to the
// modules, folder and file helpers, and the window's end of the box service (MessageBoxes).
//
// Boxes reach the window two ways by their look: the framework's boxes (title and own answer
// texts) stack in modal_box, the box on top drawn over everything; the screens' message boxes
// are announced with box_raised and drawn by the window in its front layer. Either way the
// window hands the operator's answer back here. A box raised while no window listens is logged
// and taken as rejected, as nobody could answer it.
class QmlTool : public QObject
{
    Q_OBJECT
    // The framework's box on top; empty while none is shown.
    Q_PROPERTY(QVariantMap modal_box READ modal_box NOTIFY modal_box_changed)
public:
    static QmlTool *get_instance();

    Q_INVOKABLE void send_cmd(const QString &name, const QString &cmd);
    Q_INVOKABLE QString get_base_path() const;
    Q_INVOKABLE QString get_udisk_path() const;
    Q_INVOKABLE QStringList get_all_files(const QString &path) const;
    Q_INVOKABLE QStringList get_all_dirs(const QString &path) const;
    Q_INVOKABLE bool copy_file(const QString &file, const QString &folder) const;
    Q_INVOKABLE bool delete_file(const QString &file) const;
    // Whether a "qrc:" address names a file compiled into the program (pages a screen may
    // offer before they are written).
    Q_INVOKABLE bool resource_exists(const QString &url) const;

    // A message box raised by a screen: kind 0 information, 2 question. Confirming a question
    // sends cmd (when not empty) to the module cmdTo. Returns the box's number.
    Q_INVOKABLE int raise_box(int kind, const QString &title, const QString &info,
                              const QString &cmd = QString(), const QString &cmdTo = QString());
    // The operator's answer to message box id.
    Q_INVOKABLE void answer_box(int id, bool agreed);

    QVariantMap modal_box() const;
    // The operator's answer to the framework's box on top: 1 agrees, anything else rejects.
    Q_INVOKABLE void answer_modal_box(int result);

signals:
    void modal_box_changed();
    // A message box for the window: id, kind (0 information, 1 warning, 2 question), title, info.
    void box_raised(QVariantMap box);

private:
    QmlTool();
    // The window's end of the box service: draws box id or, with no window, declines it.
    void present(int id, const MessageBoxes::BoxRequest &request);
    struct Framed
    {
        int id;
        MessageBoxes::BoxRequest request;
    };
    QList<Framed> m_framed;
};
