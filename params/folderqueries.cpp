/*
 * Answers the screens' questions about folders (sorted listings of files or sub-folders, filtering
 * by suffix, a title's number, whether a path exists) and guards deletion. Every listing goes
 * through listing(), so callers get the same case-sensitive order without "." and "..".
 * DataDeleter holds two resolved lists: data folders, below which deletion is allowed, and kept
 * folders, which may never be deleted or emptied themselves. setFolders must run before deleteFile
 * or clearDir, because both check their path with permitted().
 */
#include "folderqueries.h"
#include "paramlog.h"

#include "inifile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Empty for an empty path or a missing folder, so callers need no checks of their own.
QStringList listing(const QString &path, QDir::Filters filters)
{
    if (path.isEmpty())
        return {};
    QDir dir(path);
    if (!dir.exists())
        return {};
    // QDir sorts by locale-aware rules; the screens rely on plain case-sensitive order.
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    // Case-sensitive comparison sorts by UTF-16 code unit, so "Zeta" comes before "alpha".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

} // namespace

namespace FolderQueries {

QStringList fileListing(const QString &path)
{
    return listing(path, QDir::Files | QDir::Readable);
}

QStringList folderListing(const QString &path)
{
    return listing(path, QDir::Dirs);
}

QStringList filesEndingWith(const QString &path, const QString &filter)
{
    const QStringList all = fileListing(path);
    // Any other filter is a literal, case-sensitive suffix rather than a wildcard: ".ini" keeps
    // "3.ini" but not "3.INI".
    if (filter == QLatin1String("*"))
        return all;
    QStringList kept;
    for (const QString &name : all) {
        if (name.endsWith(filter, Qt::CaseSensitive))
            kept << name;
    }
    return kept;
}

QStringList fileBaseNames(const QString &path, const QString &filter)
{
    QStringList names = filesEndingWith(path, filter);
    for (QString &name : names) {
        // The cut is at the last dot, so "a.b.ini" becomes "a.b"; a name without a dot stays
        // whole.
        const int dot = name.lastIndexOf('.');
        if (dot >= 0)
            name.truncate(dot);
    }
    return names;
}

QStringList filesAndFolders(const QString &path, const QString &filter, int nAndDir)
{
    QStringList result;
    // Only nAndDir 1 adds folders, which come first, are tagged ".floder" and are not filtered by
    // suffix.
    if (nAndDir == 1) {
        for (const QString &folder : folderListing(path))
            result << folder + QStringLiteral(".floder");
    }
    const QStringList files = fileListing(path);
    if (filter == QLatin1String("*"))
        return result + files;
    // The filter holds suffixes joined by "#": ".ini#.txt" keeps "a.ini" and "b.txt". Empty parts,
    // from "##" or a trailing "#", are skipped because an empty suffix would match every name.
    const QStringList suffixes = filter.split('#');
    for (const QString &name : files) {
        for (const QString &suffix : suffixes) {
            if (!suffix.isEmpty() && name.endsWith(suffix, Qt::CaseSensitive)) {
                result << name;
                break;
            }
        }
    }
    return result;
}

QStringList glueFilter(const QStringList &names, int glueMachType)
{
    enum
    {
        KeepPoint,
        KeepLine,
        RemovePoint,
        RemoveLine1,
        NoFilter
    } rule;
    // For example, type 4 turns {"Point", "Line", "Line_1"} into {"Line", "Line_1"}, and type 9
    // turns it into {"Point", "Line"}.
    switch (glueMachType) {
    case 0:
    case 1:
    case 11:
    case 13:
        rule = KeepPoint;
        break;
    case 2:
    case 3:
    case 7:
        rule = KeepLine;
        break;
    case 4:
    case 8:
        rule = RemovePoint;
        break;
    case 6:
    case 10:
        rule = NoFilter;
        break;
    default: // 5, 9, 12, 14 to 16 and every value out of range
        rule = RemoveLine1;
        break;
    }
    QStringList kept;
    for (const QString &name : names) {
        const bool keep = rule == NoFilter ||
                          (rule == KeepPoint && name == QLatin1String("Point")) ||
                          (rule == KeepLine && name == QLatin1String("Line")) ||
                          (rule == RemovePoint && name != QLatin1String("Point")) ||
                          (rule == RemoveLine1 && name != QLatin1String("Line_1"));
        if (keep)
            kept << name;
    }
    return kept;
}

QString folderNumber(const QString &title)
{
    // "12.Cloth" gives "12"; a title without a dot comes back whole.
    const int dot = title.indexOf('.');
    return dot < 0 ? title : title.left(dot);
}

int checkFileExist(const QString &filepath)
{
    return !filepath.isEmpty() && QFileInfo::exists(filepath) ? 1 : 0;
}

int checkDirExist(const QString &dirpath, int nmkdir)
{
    if (dirpath.isEmpty())
        return 0;
    if (nmkdir == 1 && !QFileInfo(dirpath).isDir()) {
        // QDir::mkdir makes only the last folder of the path, so it fails when the parent is
        // missing. Either way, the result reports whether a folder exists afterwards.
        const bool made = QDir().mkdir(dirpath);
        qCDebug(lcParamMge) << "mkdir:" << made;
    }
    return QFileInfo(dirpath).isDir() ? 1 : 0;
}

QVariantList toVariantList(const QStringList &list)
{
    QVariantList values;
    values.reserve(list.size());
    for (const QString &text : list)
        values << text;
    return values;
}

} // namespace FolderQueries

// ---- deletion ----------------------------------------------------------------------------------

void DataDeleter::setFolders(const QStringList &dataFolders, const QStringList &keptFolders)
{
    m_dataFolders.clear();
    m_keptFolders.clear();
    for (const QString &folder : dataFolders) {
        const QString resolved = resolve(folder);
        if (!resolved.isEmpty())
            m_dataFolders << resolved;
    }
    for (const QString &folder : keptFolders) {
        const QString resolved = resolve(folder);
        if (!resolved.isEmpty())
            m_keptFolders << resolved;
    }
    // Each data folder is also kept, so only what lies below a data folder can be deleted, never
    // the folder itself.
    m_keptFolders += m_dataFolders;
}

// Only the parent folder is made canonical: "/data/link/x", with link pointing to "/mnt", gives
// "/mnt/x". The result is empty when the parent does not exist.
QString DataDeleter::resolve(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (cleaned == QLatin1String("/"))
        return cleaned;
    // The entry itself is not followed: removing a link removes the link, not its target.
    const QFileInfo entry(cleaned);
    const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
    if (parent.isEmpty())
        return {};
    return QDir::cleanPath(parent + '/' + entry.fileName());
}

bool DataDeleter::inside(const QString &resolved) const
{
    for (const QString &root : m_dataFolders) {
        // The appended "/" counts only paths strictly below a root: "/data" itself and
        // "/database/x" both fail for the root "/data".
        if (resolved.startsWith(root + '/'))
            return true;
    }
    return false;
}

QString DataDeleter::permitted(const QString &path) const
{
    const QString resolved = resolve(path);
    if (resolved.isEmpty() || !inside(resolved) || m_keptFolders.contains(resolved))
        return {};
    return resolved;
}

bool DataDeleter::deleteFile(const QString &strPath) const
{
    if (strPath.isEmpty())
        return false;
    const QFileInfo info(strPath);
    // A dangling link does not exist, yet it is let through so that it can be removed.
    if (!info.exists() && !info.isSymLink())
        return false;
    const QString target = permitted(strPath);
    if (target.isEmpty()) {
        qCWarning(lcParamMge) << "refused to delete outside the data folders or a library root:"
                              << strPath;
        return false;
    }
    // A change still on its way to a file in there would bring it back.
    Ini::flush();
    const QFileInfo resolved(target);
    // A link to a folder is removed as a link, so removeRecursively never empties the link's
    // target. The result is true once the path is permitted.
    if (resolved.isDir() && !resolved.isSymLink()) {
        QDir(target).removeRecursively();
        qCDebug(lcParamMge) << "删除文件夹" << strPath;
    } else {
        QFile::remove(target);
        qCDebug(lcParamMge) << "删除文件" << strPath;
    }
    return true;
}

bool DataDeleter::clearDir(const QString &path) const
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QString target = permitted(path);
    if (target.isEmpty()) {
        qCWarning(lcParamMge) << "refused to empty a library root or a folder outside the data:"
                              << path;
        return false;
    }
    Ini::flush();
    return clearResolved(target);
}

// Empties depth-first but keeps the folder itself. Links, including links to folders, are removed
// as entries and never followed, and QDir::System also lists dangling links.
bool DataDeleter::clearResolved(const QString &resolved) const
{
    QDir dir(resolved);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            clearResolved(entry.absoluteFilePath());
            dir.rmdir(entry.fileName());
        } else {
            QFile::remove(entry.absoluteFilePath());
        }
    }
    return true;
}
