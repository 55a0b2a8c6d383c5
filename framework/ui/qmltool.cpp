#include "qmltool.h"

#include "basemodule.h"
#include "board.h"
#include "inifile.h"
#include "messageboxes.h"
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

QmlTool::QmlTool()
{
    connect(MessageBoxes::get_instance(), &MessageBoxes::modal_box_changed, this,
            &QmlTool::modal_box_changed);
    MessageBoxes::set_drawn_check([this] { return receivers(SIGNAL(modal_box_changed())) > 0; });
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
    if (QFileInfo(target).absoluteFilePath() == source.absoluteFilePath())
        return true;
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
    return QFileInfo(QLatin1Char(':') + address.path()).isFile();
}

QVariantMap QmlTool::modal_box() const
{
    return MessageBoxes::get_instance()->modal_box();
}

void QmlTool::answer_modal_box(int result)
{
    MessageBoxes::get_instance()->answer_modal_box(result);
}
