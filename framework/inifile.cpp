#include "inifile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
void prepare(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

bool ensureFolder(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    return QDir().mkpath(folder);
}

// The rename is only durable once the folder entry itself is on the disk.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Readers keep a file's parse while its size and modification time stay the same, and file
// times advance only with the clock's tick: a file replaced within the tick its predecessor was
// written in, by a text of the same length, would read as the old one, and the next write would
// build on that and undo the last. The replacement is dated a millisecond after the file it
// replaces when the clock has not moved on.
void dateAfter(const QString &oldFile, const QString &newFile)
{
    struct stat before
    {};
    struct stat after
    {};
    if (::stat(QFile::encodeName(oldFile).constData(), &before) != 0 ||
        ::stat(QFile::encodeName(newFile).constData(), &after) != 0)
        return;
    auto milliseconds = [](const struct stat &st) {
        return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    };
    if (milliseconds(after) > milliseconds(before))
        return;
    const qint64 ms = milliseconds(before) + 1;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long(ms % 1000) * 1000000;
    ::utimensat(AT_FDCWD, QFile::encodeName(newFile).constData(), times, 0);
}

// Temporaries of a writer that was cut off (power, kill) are removed once they are clearly old.
void removeStaleTemporaries(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QStringList leftovers =
        dir.entryList({QStringLiteral(".%1.*.tmp*").arg(fileName)}, QDir::Files | QDir::Hidden);
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-60);
    for (const QString &name : leftovers) {
        if (QFileInfo(dir.filePath(name)).lastModified() < limit)
            QFile::remove(dir.filePath(name));
    }
}
QMap<QString, QString> keysOf(QSettings &settings)
{
    QMap<QString, QString> values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, Ini::text(settings.value(key)));
    return values;
}

// The lines of an INI text that stand on their own. The settings reader lets one bad line spoil
// the rest: an unclosed quote swallows every later line into one value, a line ending in a
// backslash the next one, and neither counts as an error. Here each line stands alone: sections
// and "key=value" lines whose quotes are closed are kept, anything else (junk, a cut line) is
// dropped and makes the text damaged.
QByteArray soundLines(const QByteArray &raw, bool *damaged)
{
    *damaged = false;
    QByteArray kept;
    const QList<QByteArray> lines = raw.split('\n');
    for (QByteArray line : lines) {
        if (line.contains('\0')) {
            *damaged = true;
            line.replace('\0', QByteArray());
        }
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const int close = line.indexOf(']');
            if (close > 1)
                kept += line.left(close + 1) + '\n';
            else
                *damaged = true;
            continue;
        }
        int quotes = 0;
        for (int i = 0; i < line.size(); ++i) {
            if (line.at(i) == '\\')
                ++i;
            else if (line.at(i) == '"')
                ++quotes;
        }
        if (line.indexOf('=') <= 0 || line.endsWith('\\') || quotes % 2 != 0) {
            *damaged = true;
            continue;
        }
        kept += line + '\n';
    }
    return kept;
}

// The keys of the sound lines of a damaged file.
QMap<QString, QString> salvage(const QByteArray &kept)
{
    QTemporaryFile copy;
    if (!copy.open() || copy.write(kept) != kept.size() || !copy.flush())
        return {};
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    prepare(settings);
    return keysOf(settings);
}

// Whether the file reads as it stands; if not, kept receives its sound lines.
bool readsWhole(const QString &file, QByteArray *kept)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    bool damaged = false;
    *kept = soundLines(in.readAll(), &damaged);
    return !damaged;
}
} // namespace

namespace Ini {

QString text(const QVariant &value)
{
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString read(const QString &file, const QString &key, const QString &defaultValue)
{
    if (!QFileInfo(file).isFile())
        return defaultValue;
    QByteArray kept;
    if (!readsWhole(file, &kept))
        return salvage(kept).value(key, defaultValue);
    QSettings settings(file, QSettings::IniFormat);
    prepare(settings);
    if (settings.status() != QSettings::NoError)
        return readAll(file).value(key, defaultValue);
    const QVariant value = settings.value(key);
    return value.isValid() ? text(value) : defaultValue;
}

bool contains(const QString &file, const QString &key)
{
    if (!QFileInfo(file).isFile())
        return false;
    QByteArray kept;
    if (!readsWhole(file, &kept))
        return salvage(kept).contains(key);
    QSettings settings(file, QSettings::IniFormat);
    prepare(settings);
    if (settings.status() != QSettings::NoError)
        return readAll(file).contains(key);
    return settings.contains(key);
}

bool write(const QString &file, const QString &key, const QString &value)
{
    QMap<QString, QString> one;
    one.insert(key, value);
    return write(file, one);
}

bool write(const QString &file, const QMap<QString, QString> &values)
{
    // Whatever of the old file can be read is kept; the new values go on top. A sound file that
    // already holds every value is left as it is: no rewrite, no folder sync (the screens set
    // values such as a material's count index at every start).
    bool ok = false;
    QMap<QString, QString> all = readAll(file, &ok);
    bool changed = !ok;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        auto old = all.find(it.key());
        if (old == all.end() || old.value() != it.value()) {
            all.insert(it.key(), it.value());
            changed = true;
        }
    }
    return changed ? replaceAll(file, all) : true;
}

QMap<QString, QString> readAll(const QString &file, bool *ok)
{
    QMap<QString, QString> values;
    if (!QFileInfo(file).isFile()) {
        if (ok)
            *ok = false;
        return values;
    }
    QByteArray kept;
    bool sound = readsWhole(file, &kept);
    QSettings settings(file, QSettings::IniFormat);
    prepare(settings);
    sound = sound && settings.status() == QSettings::NoError;
    if (ok)
        *ok = sound;
    if (sound)
        return keysOf(settings);
    // Without a temporary file to parse the sound lines in, what the reader made of the whole
    // file is still better than nothing.
    const QMap<QString, QString> salvaged = salvage(kept);
    return salvaged.isEmpty() ? keysOf(settings) : salvaged;
}

namespace {
bool replaceFile(const QString &file, const QMap<QString, QString> &values);
}

bool replaceAll(const QString &file, const QMap<QString, QString> &values)
{
    const bool ok = replaceFile(file, values);
    IniWriteWatch::instance()->report(ok);
    return ok;
}

namespace {
bool replaceFile(const QString &file, const QMap<QString, QString> &values)
{
    if (!ensureFolder(file))
        return false;
    const QFileInfo target(file);
    const QString folder = target.absolutePath();
    removeStaleTemporaries(folder, target.fileName());

    // QSettings would write the file in place under a lock file; a cut during that write leaves
    // an empty lock that stalls the next writer for half a minute. Instead the complete new file
    // is written under a private hidden name (hidden, so folder listings never show it) and
    // renamed over the old one, which is atomic.
    static int serial = 0;
    const QString temporary = QStringLiteral("%1/.%2.%3-%4.tmp")
                                  .arg(folder, target.fileName())
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(++serial);
    {
        QSettings settings(temporary, QSettings::IniFormat);
        prepare(settings);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(temporary);
            return false;
        }
    }
    if (!QFileInfo(temporary).isFile()) { // nothing to write gives no file: make an empty one
        QFile empty(temporary);
        if (!empty.open(QIODevice::WriteOnly))
            return false;
    }
    dateAfter(file, temporary);
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) !=
        0) {
        QFile::remove(temporary);
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace
} // namespace Ini

IniWriteWatch *IniWriteWatch::instance()
{
    static IniWriteWatch watch;
    return &watch;
}

void IniWriteWatch::report(bool ok)
{
    if (ok == m_writable)
        return;
    m_writable = ok;
    emit writableChanged(ok);
}
