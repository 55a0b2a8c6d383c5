/*
 * Writes the cycle history and a per-day summary as two CSV files into a folder on a USB stick.
 * write() first checks the stick. It then streams every row from HistoryStore::forEach through
 * field(), number() and localTime() into a buffered CsvFile under a hidden ".part" name, writes
 * the totals from HistoryStore::days() the same way, and renames both files to their final names
 * only after both have been synced. Any failure goes through one path that removes the temporary
 * files and turns errno into an Outcome via outcomeOf(); message() turns that outcome into the
 * operator's text.
 */
#include "historyexport.h"
#include "historystore.h"
#include "inifile.h"
#include "presslog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "board.h"
#include "paths.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {
const char kBom[] = "\xEF\xBB\xBF";
const char kEol[] = "\r\n";
// 65536 bytes: rows collect in memory up to this size before a write call, so half a million short
// rows cost a few hundred writes rather than one each.
constexpr int kFlushBytes = 1 << 16;

// A file written with the operating system's own calls, so that what failed (a full stick, a
// read-only one) is known from errno, and synced before it is renamed into place.
class CsvFile
{
public:
    // A failed open only records errno. ok() is then false, so flush() writes nothing, finish()
    // skips fsync and close and reports that first error, and the caller maps it through
    // outcomeOf(). O_TRUNC means a ".part" file left by an earlier attempt starts empty.
    explicit CsvFile(const QString &path) : m_path(path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                      0644);
        if (m_fd < 0)
            m_errno = errno;
    }
    // Closes the descriptor only when finish() did not, for example when the export returns before
    // reaching finish(). finish() sets the descriptor to -1, so it is never closed twice.
    ~CsvFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Zero means nothing has failed yet. Once set, the first error is kept: every later step
    // checks ok() before it records another one.
    bool ok() const { return m_errno == 0; }
    int error() const { return m_errno; }
    // Buffering means a write error can surface only on a later add() or in finish(), so callers
    // check ok() after adding rather than expecting add() to fail.
    void add(const QByteArray &bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() >= kFlushBytes)
            flush();
    }
    // Writes what is left, syncs and closes.
    bool finish()
    {
        // The buffer is flushed before fsync so the last rows are on the stick before the file is
        // synced. The sync happens before close and the later rename, so the final name never
        // points at data still held in the cache.
        flush();
        if (ok() && ::fsync(m_fd) != 0)
            m_errno = errno;
        // A close error is recorded only if nothing failed before, keeping the earlier and more
        // telling errno.
        if (m_fd >= 0 && ::close(m_fd) != 0 && ok())
            m_errno = errno;
        m_fd = -1;
        return ok();
    }

private:
    // Loops because write() may take fewer bytes than asked: with 100000 buffered and 65536 taken,
    // the next call starts 65536 bytes in with 34464 left. A call cut short by a signal is
    // repeated. A write that returns 0 is counted as a full stick. The buffer is dropped even
    // after an error, but ok() stays false so nothing more is written.
    void flush()
    {
        const char *data = m_buffer.constData();
        qint64 left = m_buffer.size();
        while (ok() && left > 0) {
            const ssize_t n = ::write(m_fd, data, static_cast<size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_errno = n < 0 ? errno : ENOSPC;
                break;
            }
            data += n;
            left -= n;
        }
        m_buffer.clear();
    }

    QString m_path;
    int m_fd = -1;
    int m_errno = 0;
    QByteArray m_buffer;
};

// Sorts errno values into the three outcomes the operator can act on: free space, remove the write
// protection, insert a stick. Any other error is a plain failure.
HistoryExport::Outcome outcomeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return HistoryExport::StickFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return HistoryExport::WriteProtected;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return HistoryExport::NoStick;
    default:
        return HistoryExport::Failed;
    }
}

// Local time as the C library gives it: a fraction of what converting through QDateTime costs,
// which was most of an export of half a million cycles.
QByteArray localTime(qint64 ms)
{
    // A negative time, such as the -1 of an unknown end, becomes an empty field. The reentrant
    // localtime_r is used because the conversion runs row after row.
    if (ms < 0)
        return QByteArray();
    const time_t seconds = static_cast<time_t>(ms / 1000);
    tm local{};
    if (!::localtime_r(&seconds, &local))
        return QByteArray();
    char text[32];
    // The format gives 19 characters, well inside the 32-byte buffer. strftime returns 0 if its
    // output does not fit, which would give an empty field.
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return QByteArray(text, static_cast<int>(n));
}

// An unknown value is an empty field rather than a sentinel number. With one decimal, 180 is
// written "180.0".
QByteArray number(double value, bool known, int decimals)
{
    return known ? QByteArray::number(value, 'f', decimals) : QByteArray();
}

} // namespace

// Example: "=1+2" becomes "'=1+2". The text a "b",c becomes "a ""b"",c" wrapped in outer quotes:
// inner quotes are doubled, then the whole is quoted. The apostrophe is added before quoting, so
// it ends up inside the quotes.
QByteArray HistoryExport::field(const QString &text, bool isText)
{
    QString value = text;
    // A name typed on the panel ("=1+2", "@x") would run as a formula in a spreadsheet.
    if (isText && !value.isEmpty() && QStringLiteral("=+-@").contains(value.at(0)))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
        value.replace(QLatin1Char('"'), QLatin1String("\"\""));
        value = QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value.toUtf8();
}

QString HistoryExport::fileName(const QString &kind, const QString &press, const QDate &date)
{
    // Every character except letters, digits, '-' and '_' becomes '_', so "Press #2" becomes
    // "Press__2". isLetterOrNumber accepts non-Latin letters, so Chinese names are kept as they
    // are.
    QString name = press;
    // The press's name becomes part of a file name on a FAT stick.
    for (QChar &c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    // A name that is empty gets a fixed word, so the file name never has an empty part between two
    // dashes.
    if (name.isEmpty())
        name = QStringLiteral("panel");
    return QStringLiteral("tavrio-%1-%2-%3.csv")
        .arg(kind, name, date.toString(QStringLiteral("yyyy-MM-dd")));
}

bool HistoryExport::stickPresent(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    // On the panel the mount point is there without a stick too; a simulated board's stick is
    // a plain folder.
    if (Board::instance().isSimulated())
        return true;
    // On real hardware the folder counts as a stick only if it is the root of a mounted, ready
    // file system. A bare mount point lies on the panel's own file system, whose root is
    // elsewhere, so it returns false.
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() &&
           QDir(storage.rootPath()) == QDir(info.absoluteFilePath());
}

HistoryExport::Result HistoryExport::write(HistoryStore &store, const QString &folder,
                                           const QString &press, const QDate &date,
                                           const std::function<void(int)> &progress)
{
    // Starts out as Failed, so every return path that does not set an outcome explicitly reports a
    // failure.
    Result result;
    if (!stickPresent(folder)) {
        result.outcome = NoStick;
        return result;
    }
    const QString historyName = fileName(QStringLiteral("history"), press, date);
    const QString dailyName = fileName(QStringLiteral("daily"), press, date);
    // The leading dot hides the file and ".part" marks it as unfinished. Only the rename near the
    // end gives it the name an operator looks for.
    const QString historyTemp = Paths::join(folder, QLatin1Char('.') + historyName + ".part");
    const QString dailyTemp = Paths::join(folder, QLatin1Char('.') + dailyName + ".part");
    // Removes both temporary files, whichever of them exist, sets the outcome from the errno and
    // zeroes the cycle count. It returns a copy of result, so each failure point simply returns
    // fail(...).
    const auto fail = [&](int error) {
        QFile::remove(historyTemp);
        QFile::remove(dailyTemp);
        result.outcome = outcomeOf(error);
        result.cycles = 0;
        qCWarning(lcMotion).noquote()
            << "history export to" << folder << "failed:" << qt_error_string(error);
        return result;
    };

    // Counted before the pass only to scale progress. The rows actually written are counted
    // separately.
    const int total = store.count();
    {
        // The block limits the file's lifetime: leaving it early through fail() closes the
        // descriptor in the destructor before the temporary file is removed.
        CsvFile csv(historyTemp);
        if (!csv.ok())
            return fail(csv.error());
        // Seventeen cells in the same order as the row below. They are passed as non-text, so no
        // apostrophe is added; they are quoted only if a translation contains a comma or a quote.
        const QStringList header = {
            tr("编号") + QStringLiteral(" (id)"),
            tr("开始时间") + QStringLiteral(" (started_at)"),
            tr("结束时间") + QStringLiteral(" (ended_at)"),
            tr("用户") + QStringLiteral(" (user)"),
            tr("材质") + QStringLiteral(" (material)"),
            tr("材质位置") + QStringLiteral(" (material_slot)"),
            tr("设定温度(℃)") + QStringLiteral(" (set_temperature_c)"),
            tr("温度单位") + QStringLiteral(" (temperature_unit)"),
            tr("开始温度(℃)") + QStringLiteral(" (start_temperature_c)"),
            tr("结束温度(℃)") + QStringLiteral(" (end_temperature_c)"),
            tr("设定时间(秒)") + QStringLiteral(" (set_time_s)"),
            tr("分段时间(秒)") + QStringLiteral(" (segments_s)"),
            tr("压制时间(秒)") + QStringLiteral(" (pressed_s)"),
            tr("压力") + QStringLiteral(" (pressure)"),
            tr("结果") + QStringLiteral(" (result)"),
            tr("计数器") + QStringLiteral(" (counter)"),
            tr("唯一编号") + QStringLiteral(" (uid)"),
        };
        // The byte-order mark goes only at the very start of the file, in front of the first
        // header cell.
        QByteArray line = kBom;
        for (int i = 0; i < header.size(); ++i)
            line += (i ? "," : "") + field(header.at(i), false);
        csv.add(line + kEol);
        int written = 0;
        int lastPercent = -1;
        // Returning csv.ok() stops the pass at the first write error instead of formatting the
        // remaining rows for nothing.
        store.forEach([&](const CycleRecord &r) {
            QByteArray row;
            row += QByteArray::number(r.id) + ',';
            row += localTime(r.startedMs) + ',';
            row += localTime(r.endedMs) + ',';
            row += field(r.user) + ',';
            row += field(r.material) + ',';
            row += QByteArray::number(r.materialSlot) + ',';
            row += number(r.setTemperature, true, 1) + ',';
            row += field(r.temperatureUnit) + ',';
            row += number(r.startTemperature, true, 1) + ',';
            // Unknown values come from the store as sentinels (end temperature -1000, pressed time
            // -1, counter -1). Each turns into an empty field rather than a number.
            row += number(r.endTemperature, r.endTemperature > -273, 1) + ',';
            row += QByteArray::number(r.setSeconds) + ',';
            // Segments and uid skip the apostrophe prefix: they are not typed names. Segments
            // still get quoted if they contain a comma.
            row += field(r.segments, false) + ',';
            row += number(r.pressedSeconds, r.pressedSeconds >= 0, 1) + ',';
            row += QByteArray::number(r.pressure) + ',';
            row += field(r.result) + ',';
            row += (r.counter >= 0 ? QByteArray::number(r.counter) : QByteArray()) + ',';
            row += field(r.uid, false) + kEol;
            csv.add(row);
            ++written;
            // Scaled to 95 so the daily file and renames cover the rest. With 1000 rows, row 500
            // gives 47. The callback runs only when the value changes, and an empty store gives 95
            // at once.
            const int percent = total > 0 ? written * 95 / total : 95;
            if (progress && percent != lastPercent) {
                lastPercent = percent;
                progress(percent);
            }
            return csv.ok();
        });
        if (!csv.finish())
            return fail(csv.error());
        result.cycles = written;
    }
    {
        CsvFile csv(dailyTemp);
        if (!csv.ok())
            return fail(csv.error());
        csv.add(QByteArray(kBom) + field(tr("日期") + QStringLiteral(" (day)"), false) + ',' +
                field(tr("压制次数") + QStringLiteral(" (cycles)"), false) + ',' +
                field(tr("完成件数") + QStringLiteral(" (pieces)"), false) + kEol);
        // The day comes out as an ISO date, which is plain ASCII, so Latin-1 encoding loses
        // nothing.
        const QVector<HistoryStore::Day> days = store.days();
        for (const HistoryStore::Day &d : days)
            csv.add(d.day.toString(Qt::ISODate).toLatin1() + ',' + QByteArray::number(d.cycles) +
                    ',' + QByteArray::number(d.pieces) + kEol);
        if (!csv.finish())
            return fail(csv.error());
    }
    const QString historyFile = Paths::join(folder, historyName);
    const QString dailyFile = Paths::join(folder, dailyName);
    // rename() replaces an existing file of the same name in one step, so an export repeated on
    // the same day overwrites the earlier one.
    if (::rename(QFile::encodeName(historyTemp).constData(),
                 QFile::encodeName(historyFile).constData()) != 0)
        return fail(errno);
    if (::rename(QFile::encodeName(dailyTemp).constData(),
                 QFile::encodeName(dailyFile).constData()) != 0) {
        // errno is saved before QFile::remove, which could overwrite it.
        const int error = errno;
        // The history file already has its final name at this point. Removing it keeps the stick
        // from holding a history without its matching daily file.
        QFile::remove(historyFile);
        return fail(error);
    }
    Ini::syncFolder(folder);
    // 100 is reported only after both renames, so the operator never sees completion for files
    // that are not yet in place.
    if (progress)
        progress(100);
    result.outcome = Written;
    result.historyFile = historyFile;
    result.dailyFile = dailyFile;
    return result;
}

QString HistoryExport::message(const Result &result)
{
    // Failed and any value not listed fall through to the general failure text.
    switch (result.outcome) {
    case Written:
        return tr("已导出%1条压制记录到U盘").arg(result.cycles);
    case NoStick:
        return tr("未检测到U盘");
    case StickFull:
        return tr("U盘空间不足，未写入任何文件");
    case WriteProtected:
        return tr("U盘写保护，无法写入");
    case Failed:
        break;
    }
    return tr("导出失败");
}
