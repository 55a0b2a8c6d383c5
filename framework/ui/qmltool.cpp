/*
 * Connects the screens to the modules and to the box service. The constructor registers present as
 * the MessageBoxes presenter, so every box raised through MessageBoxes, including those from
 * raise_box, reaches present. present either stacks a titled box in m_framed, read through
 * modal_box, or announces it with box_raised. The window's answer comes back through
 * answer_modal_box or answer_box and ends in MessageBoxes::answer, which runs the raiser's
 * callback. The file helpers first call Ini::flush, so they act on the files after pending writes.
 */
#include "qmltool.h"

#include "basemodule.h"
#include "board.h"
#include "inifile.h"
#include "messageboxes.h"
#include "paths.h"
#include "printlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

QmlTool::QmlTool()
{
    MessageBoxes::get_instance()->set_presenter(
        [this](int id, const MessageBoxes::BoxRequest &request) { present(id, request); });
}

QmlTool *QmlTool::get_instance()
{
    // Created on the first call and never deleted here, so the presenter lambda that captures this
    // stays valid for the rest of the program.
    static QmlTool *instance = new QmlTool();
    return instance;
}

void QmlTool::send_cmd(const QString &name, const QString &cmd)
{
    BaseModule::deliver(name, cmd);
}

QString QmlTool::get_base_path() const
{
    return Paths::executableDir() + '/';
}

QString QmlTool::get_udisk_path() const
{
    return Board::instance().path(BoardPaths::usbStick()) + '/';
}

QStringList QmlTool::get_all_files(const QString &path) const
{
    // Returns names only, of files alone, sorted by name; a path that does not exist yields an
    // empty list.
    return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList QmlTool::get_all_dirs(const QString &path) const
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

bool QmlTool::copy_file(const QString &file, const QString &folder) const
{
    // The files as they stand, and nothing still on its way lands on the copy afterwards.
    Ini::flush();
    const QFileInfo source(file);
    if (!source.isFile())
        return false;
    QDir().mkpath(folder);
    const QString target = Paths::join(folder, source.fileName());
    // Copying a file onto itself must not reach the remove below, which would delete the source;
    // it counts as success.
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath())
        return true;
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(target);
    return QFile::copy(file, target);
}

bool QmlTool::delete_file(const QString &file) const
{
    Ini::flush();
    const QFileInfo info(file);
    return info.isFile() && QFile::remove(file);
}

bool QmlTool::resource_exists(const QString &url) const
{
    const QUrl address(url);
    if (address.scheme() != QLatin1String("qrc"))
        return false;
    // "qrc:/pages/a.qml" becomes ":/pages/a.qml", the form under which Qt's file classes find
    // compiled-in resources.
    return QFileInfo(QLatin1Char(':') + address.path()).isFile();
}

int QmlTool::raise_box(int kind, const QString &title, const QString &info, const QString &cmd,
                       const QString &cmdTo)
{
    MessageBoxes::BoxRequest request;
    // Any kind other than a question, including 1 for a warning, becomes an information box.
    request.kind =
        kind == MessageBoxes::QuestionBox ? MessageBoxes::QuestionBox : MessageBoxes::InfoBox;
    request.title = title;
    request.info = info;
    request.cmd = cmd;
    request.cmdTo = cmdTo;
    // The callback holds its own copies of cmd and cmdTo because it runs when the answer arrives,
    // after this call has returned.
    return MessageBoxes::get_instance()->raise(request, [cmd, cmdTo](bool agreed) {
        if (agreed && !cmd.isEmpty())
            BaseModule::deliver(cmdTo, cmd);
    });
}

void QmlTool::answer_box(int id, bool agreed)
{
    MessageBoxes::get_instance()->answer(id, agreed);
}

void QmlTool::present(int id, const MessageBoxes::BoxRequest &request)
{
    // Checks whether any window is connected to the signal that would show this kind of box.
    const bool drawn = request.titled ? receivers(SIGNAL(modal_box_changed())) > 0
                                      : receivers(SIGNAL(box_raised(QVariantMap))) > 0;
    if (!drawn) {
        qCWarning(lcFramework).noquote()
            << "box with no window to show it, taken as rejected:" << request.title << request.info;
        // Later, as any answer: the caller has finished raising when it hears.
        QTimer::singleShot(0, this, [id] { MessageBoxes::get_instance()->answer(id, false); });
        return;
    }
    if (request.titled) {
        // Boxes stack: the newest is the one shown and the first one answered.
        m_framed.append({id, request});
        emit modal_box_changed();
        return;
    }
    emit box_raised({{QStringLiteral("id"), id},
                     {QStringLiteral("kind"), int(request.kind)},
                     {QStringLiteral("title"), request.title},
                     {QStringLiteral("info"), request.info}});
}

QVariantMap QmlTool::modal_box() const
{
    if (m_framed.isEmpty())
        return {};
    const MessageBoxes::BoxRequest &r = m_framed.last().request;
    return {{QStringLiteral("kind"), int(r.kind)},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("info"), r.info},
            {QStringLiteral("agree"), r.agree},
            {QStringLiteral("reject"), r.reject}};
}

void QmlTool::answer_modal_box(int result)
{
    if (m_framed.isEmpty())
        return;
    // The box is taken off before its answer is passed on. A callback that raises another box then
    // pushes it onto the remaining stack, and this answer cannot remove it.
    const int id = m_framed.takeLast().id;
    emit modal_box_changed();
    MessageBoxes::get_instance()->answer(id, result == 1);
}
