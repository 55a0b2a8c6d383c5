/*
 * Keeps the per-day production record file and its folder in order. Day counts are keys in an
 * ini-style file; trim reads them all, keeps those that parse as dates, and rewrites the file
 * without the oldest days past the limit. The other functions create the file when it is missing,
 * delete files by name prefix and clear the file's leftover locks, each returning what it removed
 * and keeping no state between calls.
 */
#include "productionrecords.h"
#include "presslog.h"

#include "inifile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

namespace ProductionRecords {

namespace {
// Keys that do not parse with this format are never counted and never removed by trim.
const QString kDateKey = QStringLiteral("yyyy/MM/dd");
}

// Example: 33 date keys with maxDays 30 gives an excess of 3, so the three earliest dates leave
// the map before the whole map is written back. At or below the limit the file is not rewritten
// and the list is empty.
QStringList trim(const QString &file, int maxDays)
{
    QMap<QString, QString> all = Ini::readAll(file);
    QStringList days;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (QDate::fromString(it.key(), kDateKey).isValid())
            days << it.key();
    }
    if (days.size() <= maxDays)
        return {};
    // "yyyy/MM/dd" sorts as text in date order.
    std::sort(days.begin(), days.end());
    const int excess = days.size() - maxDays;
    qCDebug(lcMotion).noquote()
        << QStringLiteral("发现 %1 条记录，超过最大限制 %2 条，将删除最旧的 %3 条记录。")
               .arg(days.size())
               .arg(maxDays)
               .arg(excess);
    // After the sort the first entries are the oldest days, so mid(0, excess) picks exactly those.
    const QStringList removed = days.mid(0, excess);
    for (const QString &key : removed) {
        all.remove(key);
        qCDebug(lcMotion).noquote() << QStringLiteral("已删除旧记录:") << key;
    }
    if (!Ini::replaceAll(file, all))
        qCWarning(lcMotion) << "could not trim" << file;
    return removed;
}

// An existing file is left untouched, contents included; false only when a missing file cannot be
// created.
bool createEmpty(const QString &file)
{
    if (QFileInfo::exists(file))
        return true;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.close();
    return true;
}

// Only files whose names start with "Production" match, hidden ones included; a file that cannot
// be removed is skipped and left out of the returned paths.
QStringList deleteAll(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists()) {
        qCDebug(lcMotion).noquote() << QStringLiteral("文件夹不存在:") << folder;
        return {};
    }
    QStringList deleted;
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("Production*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : files) {
        if (QFile::remove(info.absoluteFilePath())) {
            deleted << info.absoluteFilePath();
            qCDebug(lcMotion).noquote() << QStringLiteral("已删除文件:") << info.absoluteFilePath();
        }
    }
    return deleted;
}

// Both lock names are built from baseName; each one found is logged with its size, modification
// time and age in seconds, then removed.
QStringList removeStaleLocks(const QString &folder, const QString &baseName)
{
    QDir dir(folder);
    if (!dir.exists()) {
        qCDebug(lcMotion).noquote() << QStringLiteral("文件夹不存在:") << folder;
        return {};
    }
    QStringList removed;
    const QStringList names = {baseName + QStringLiteral(".ini.lock"),
                               baseName + QStringLiteral(".ini.lock.rmlock")};
    for (const QString &name : names) {
        const QFileInfo info(dir.filePath(name));
        if (!info.exists())
            continue;
        const QDateTime modified = info.lastModified();
        qCDebug(lcMotion).noquote() << QStringLiteral("发现锁文件:") << info.filePath();
        qCDebug(lcMotion).noquote()
            << QStringLiteral("  文件大小:") << info.size() << QStringLiteral("字节");
        qCDebug(lcMotion).noquote() << QStringLiteral("  最后修改:")
                                    << modified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        qCDebug(lcMotion).noquote()
            << QStringLiteral("  存在时间:") << modified.secsTo(QDateTime::currentDateTime())
            << QStringLiteral("秒");
        // No program writes the record file at start, so any lock left is stale.
        if (QFile::remove(info.filePath())) {
            qCDebug(lcMotion).noquote() << QStringLiteral("  已成功删除");
            removed << info.filePath();
        }
    }
    qCDebug(lcMotion).noquote() << QStringLiteral("锁文件清理完成，共清理") << removed.size()
                                << QStringLiteral("个文件");
    return removed;
}

} // namespace ProductionRecords
