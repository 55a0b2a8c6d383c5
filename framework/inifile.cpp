#include "inifile.h"

#include "printlog.h"
#include "storageworker.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <memory>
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

QAtomicInt g_eventThreadSyncs;

// Counts the syncs that held up the event loop's thread.
void countSync()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        g_eventThreadSyncs.fetchAndAddRelaxed(1);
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

namespace {

bool replaceFile(const QString &file, const QMap<QString, QString> &values);

// Reads as the settings reader would, whatever is waiting to be written left aside.
QMap<QString, QString> readAllOnDisk(const QString &file, bool *ok)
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

// Whatever of the old file can be read is kept; the new values go on top. A sound file that
// already holds every value is left as it is: no rewrite, no sync (the screens set values such
// as a material's count index at every start).
bool writeNow(const QString &file, const QMap<QString, QString> &values, bool replace)
{
    if (replace)
        return replaceFile(file, values);
    bool ok = false;
    QMap<QString, QString> all = readAllOnDisk(file, &ok);
    bool changed = !ok;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        auto old = all.find(it.key());
        if (old == all.end() || old.value() != it.value()) {
            all.insert(it.key(), it.value());
            changed = true;
        }
    }
    return changed ? replaceFile(file, all) : true;
}

// Changes of a file not yet on the disk. The main thread records them here and returns; the
// storage thread writes them, in order, and drops them once written. Readers look here first,
// so they see every change at once. Changes the disk refused stay here: the panel runs on from
// memory, and the next change of the file tries again.
struct Pending
{
    QMap<QString, QString> values;
    bool replace = false; // values is the whole file
    quint64 generation = 0;
    bool queued = false; // a write of the file waits on the storage thread
};

struct PendingWrites
{
    QMutex mutex;
    QHash<QString, Pending> files;
};

PendingWrites &pending()
{
    static PendingWrites writes;
    return writes;
}

QString keyOf(const QString &file)
{
    return QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

// Writes go to the storage thread from the thread of the event loop; without one (tools,
// start-up code before the application exists) they are written at once.
bool writesBehind()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

bool writeQueued(const QString &key)
{
    PendingWrites &writes = pending();
    Pending taken;
    {
        QMutexLocker lock(&writes.mutex);
        auto it = writes.files.find(key);
        if (it == writes.files.end())
            return true;
        it->queued = false;
        taken = *it;
    }
    const bool ok = writeNow(key, taken.values, taken.replace);
    {
        QMutexLocker lock(&writes.mutex);
        auto it = writes.files.find(key);
        if (ok && it != writes.files.end() && it->generation == taken.generation)
            writes.files.erase(it);
    }
    if (!ok)
        qCWarning(lcFramework).noquote() << "could not write" << key;
    return ok;
}

bool writeBehind(const QString &file, const QMap<QString, QString> &values, bool replace)
{
    const QString key = keyOf(file);
    PendingWrites &writes = pending();
    bool post = false;
    {
        QMutexLocker lock(&writes.mutex);
        Pending &entry = writes.files[key];
        if (replace) {
            entry.values = values;
            entry.replace = true;
        } else {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                entry.values.insert(it.key(), it.value());
        }
        ++entry.generation;
        post = !entry.queued;
        entry.queued = true;
    }
    if (post) {
        auto ok = std::make_shared<bool>(true);
        StorageWorker::instance().post([key, ok] { *ok = writeQueued(key); },
                                       IniWriteWatch::instance(),
                                       [ok] { IniWriteWatch::instance()->report(*ok); });
    }
    // As good as the last write: a full or read-only storage is announced by the watch.
    return IniWriteWatch::instance()->writable();
}

// What waits to be written for file: false when nothing does.
bool pendingOf(const QString &file, Pending *out)
{
    PendingWrites &writes = pending();
    QMutexLocker lock(&writes.mutex);
    if (writes.files.isEmpty())
        return false;
    const auto it = writes.files.constFind(keyOf(file));
    if (it == writes.files.cend())
        return false;
    *out = *it;
    return true;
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
    Pending waiting;
    if (pendingOf(file, &waiting)) {
        const auto it = waiting.values.constFind(key);
        if (it != waiting.values.cend())
            return *it;
        if (waiting.replace)
            return defaultValue;
    }
    if (!QFileInfo(file).isFile())
        return defaultValue;
    QByteArray kept;
    if (!readsWhole(file, &kept))
        return salvage(kept).value(key, defaultValue);
    QSettings settings(file, QSettings::IniFormat);
    prepare(settings);
    if (settings.status() != QSettings::NoError)
        return readAllOnDisk(file, nullptr).value(key, defaultValue);
    const QVariant value = settings.value(key);
    return value.isValid() ? text(value) : defaultValue;
}

bool contains(const QString &file, const QString &key)
{
    Pending waiting;
    if (pendingOf(file, &waiting)) {
        if (waiting.values.contains(key))
            return true;
        if (waiting.replace)
            return false;
    }
    if (!QFileInfo(file).isFile())
        return false;
    QByteArray kept;
    if (!readsWhole(file, &kept))
        return salvage(kept).contains(key);
    QSettings settings(file, QSettings::IniFormat);
    prepare(settings);
    if (settings.status() != QSettings::NoError)
        return readAllOnDisk(file, nullptr).contains(key);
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
    // Changes of a file that holds something go behind; a file is made (or filled for the first
    // time) at once, so that whoever lists the folder next finds it whole.
    Pending waiting;
    const bool waits = pendingOf(file, &waiting);
    if (writesBehind() && (waits || QFileInfo(file).size() > 0))
        return writeBehind(file, values, false);
    if (waits) // what waits was changed before: it goes first
        flush();
    const bool ok = writeNow(file, values, false);
    IniWriteWatch::instance()->report(ok);
    return ok;
}

QMap<QString, QString> readAll(const QString &file, bool *ok)
{
    Pending waiting;
    if (!pendingOf(file, &waiting))
        return readAllOnDisk(file, ok);
    if (waiting.replace) {
        if (ok)
            *ok = true;
        return waiting.values;
    }
    bool sound = false;
    QMap<QString, QString> all = readAllOnDisk(file, &sound);
    for (auto it = waiting.values.cbegin(); it != waiting.values.cend(); ++it)
        all.insert(it.key(), it.value());
    // The waiting write replaces a damaged file by a sound one.
    if (ok)
        *ok = true;
    return all;
}

bool replaceAll(const QString &file, const QMap<QString, QString> &values)
{
    Pending waiting;
    if (pendingOf(file, &waiting))
        flush();
    const bool ok = replaceFile(file, values);
    IniWriteWatch::instance()->report(ok);
    return ok;
}

bool replaceAllBehind(const QString &file, const QMap<QString, QString> &values)
{
    if (writesBehind())
        return writeBehind(file, values, true);
    return replaceAll(file, values);
}

bool flush(int timeoutMs)
{
    QStringList again;
    {
        QMutexLocker lock(&pending().mutex);
        if (pending().files.isEmpty())
            return true;
        // Changes the storage refused before are tried again.
        for (auto it = pending().files.begin(); it != pending().files.end(); ++it) {
            if (!it->queued) {
                it->queued = true;
                again << it.key();
            }
        }
    }
    for (const QString &key : again)
        StorageWorker::instance().post([key] { writeQueued(key); });
    if (!StorageWorker::instance().flush(timeoutMs))
        return false;
    PendingWrites &writes = pending();
    QMutexLocker lock(&writes.mutex);
    return writes.files.isEmpty();
}

int syncsOnEventThread()
{
    return g_eventThreadSyncs.loadAcquire();
}

bool syncFile(const QString &path)
{
    countSync();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void syncFolder(const QString &folder)
{
    countSync();
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool isWritten(const QString &file)
{
    Pending waiting;
    return !pendingOf(file, &waiting);
}

} // namespace Ini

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
    // The new text must be on the disk before its name is: renamed first, a power cut could
    // leave the name pointing at an empty file.
    if (!Ini::syncFile(temporary)) {
        QFile::remove(temporary);
        return false;
    }
    dateAfter(file, temporary);
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(file).constData()) !=
        0) {
        QFile::remove(temporary);
        return false;
    }
    // The rename is only durable once the folder entry itself is on the disk.
    Ini::syncFolder(folder);
    return true;
}

} // namespace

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
