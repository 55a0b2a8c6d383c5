/*
 * Gives the screens file helpers and command delivery, and hosts blocking modal boxes.
 * exec_modal_box pushes a Pending onto m_boxes and emits modal_box_changed so the window redraws
 * from modal_box, which shows the top entry. It then spins that entry's local event loop until
 * answer_modal_box marks the entry answered and quits its loop. A test answerer, when set, is
 * asked instead and the stack is not used.
 */
#include "qmltool.h"

#include "basemodule.h"
#include "board.h"
#include "inifile.h"
#include "paths.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
// Shared by every caller; when set, exec_modal_box asks it and shows nothing.
QmlTool::Answerer g_answerer;
}

struct QmlTool::Pending
{
    BoxRequest request;
    int result = 0;
    bool answered = false;
    QEventLoop loop;
};

void QmlTool::set_modal_box_answerer(Answerer answerer)
{
    g_answerer = std::move(answerer);
}

QmlTool *QmlTool::get_instance()
{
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
    // Copying a file onto itself would remove the source below, so that case reports success
    // untouched.
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath())
        return true;
    // QFile::copy does not overwrite, so an existing target is removed first.
    QFile::remove(target);
    return QFile::copy(file, target);
}

bool QmlTool::delete_file(const QString &file) const
{
    // Changes still on their way are written first, so none of them recreates the file after it is
    // removed.
    Ini::flush();
    const QFileInfo info(file);
    return info.isFile() && QFile::remove(file);
}

bool QmlTool::resource_exists(const QString &url) const
{
    const QUrl address(url);
    // Only qrc: addresses count; "qrc:/pages/a.qml" is checked as the resource ":/pages/a.qml".
    if (address.scheme() != QLatin1String("qrc"))
        return false;
    return QFileInfo(QLatin1Char(':') + address.path()).isFile();
}

int QmlTool::exec_modal_box(BoxKind kind, const QString &title, const QString &info,
                            const QString &agree, const QString &reject)
{
    const BoxRequest request{kind, title, info, agree, reject};
    qInfo().noquote() << "box:" << title << "|" << info;
    // Any answer other than 1 becomes 0.
    if (g_answerer)
        return g_answerer(request) == 1 ? 1 : 0;
    // With no receiver connected, no window listens and the wait would never end.
    if (receivers(SIGNAL(modal_box_changed())) == 0) {
        qWarning().noquote() << "box with nobody to answer it, taken as rejected:" << title;
        return 0;
    }
    // Lives on this stack frame; m_boxes holds its address only until removeOne below.
    Pending pending;
    pending.request = request;
    m_boxes.append(&pending);
    emit modal_box_changed();
    // A receiver that answers directly inside the emit has already set answered, and a loop
    // started then would never be quit.
    if (!pending.answered)
        pending.loop.exec();
    // A box raised while this one waits lies above it and its exec runs deeper in the stack, so
    // this loop returns only after that box is answered.
    m_boxes.removeOne(&pending);
    emit modal_box_changed();
    return pending.result;
}

QVariantMap QmlTool::modal_box() const
{
    if (m_boxes.isEmpty())
        return {};
    const BoxRequest &r = m_boxes.last()->request;
    return {{QStringLiteral("kind"), int(r.kind)},
            {QStringLiteral("title"), r.title},
            {QStringLiteral("info"), r.info},
            {QStringLiteral("agree"), r.agree},
            {QStringLiteral("reject"), r.reject}};
}

void QmlTool::answer_modal_box(int result)
{
    if (m_boxes.isEmpty())
        return;
    Pending *top = m_boxes.last();
    // A second answer before the waiting loop returns is ignored.
    if (top->answered)
        return;
    top->answered = true;
    top->result = result == 1 ? 1 : 0;
    top->loop.quit();
}
