#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The framework's tool object for the screens (context object "cpp_tool"): command strings to the
// modules, folder and file helpers, and the modules' modal boxes as the window draws them.
class QmlTool : public QObject
{
    Q_OBJECT
    // The box on top of the framework's modal boxes (MessageBoxes); empty while none is shown.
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

    QVariantMap modal_box() const;
    // The screen's answer to the box on top.
    Q_INVOKABLE void answer_modal_box(int result);

signals:
    void modal_box_changed();

private:
    QmlTool();
};
