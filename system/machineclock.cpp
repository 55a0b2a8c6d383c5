/*
 * Checks a clock-page date and time, then sets the system clock and writes it into the hardware
 * clock through Board commands, reads the hardware clock back with a shell pipeline, and records
 * both texts in a file. Only set starts anything: it queues the three commands on Board, and the
 * read-back's callback hands writeRecord to StorageWorker. writeRecord's result travels back
 * through a shared bool to the completion callback, which turns it into Set or NotRecorded. now
 * gives the current local time in the same zero-padded form, which isValidTime also accepts.
 */
#include "machineclock.h"

#include "board.h"
#include "storageworker.h"
#include "systemlog.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QTime>

#include <memory>

#include <unistd.h>

const QString MachineClock::kRecordFile = BoardPaths::clockRecord();
const QString MachineClock::kHwclockWrite = QStringLiteral("hwclock --systohc");

bool MachineClock::isValidTime(const QString &text)
{
    // The pattern is anchored at both ends and allows only digits, '-', ':' and one space, so
    // nothing else can reach the command line. A 30th of February matches the form but fails
    // below.
    static const QRegularExpression form(QStringLiteral(
        "\\A([0-9]{4})-([0-9]{1,2})-([0-9]{1,2}) ([0-9]{1,2}):([0-9]{1,2}):([0-9]{1,2})\\z"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt());
    // Both parts must be real: QDate rejects a day past the month's end, and QTime rejects hour 24
    // or minute 60.
    return date.isValid() && time.isValid();
}

QString MachineClock::now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void MachineClock::set(const QString &text, const QObject *context, Done done)
{
    qCInfo(lcTavrio).noquote() << QStringLiteral("SetMachineTime ") + text;
    // A refused text calls done before set returns, and no command is started.
    if (!isValidTime(text)) {
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("SetMachineTime refused, not a date and time: ") + text;
        done(Refused, QString());
        return;
    }
    Board &board = Board::instance();
    // The panel holds the right to set the clock itself (no sudo: its service may not gain
    // privileges).
    const QString dateCommand = QStringLiteral("date -s '%1'").arg(text);
    // This callback only logs the exit code; a failing date command does not change the outcome
    // that done gets.
    board.start(dateCommand, [dateCommand](const Board::Result &result) {
        qCInfo(lcTavrio).noquote()
            << QStringLiteral("%1: status %2").arg(dateCommand).arg(result.exitCode);
    });
    qCInfo(lcTavrio).noquote() << dateCommand;
    // The system clock is lost at a power cut; the hardware clock keeps the time set.
    board.start(kHwclockWrite, [](const Board::Result &result) {
        qCInfo(lcTavrio).noquote()
            << QStringLiteral("%1: status %2").arg(kHwclockWrite).arg(result.exitCode);
    });
    qCInfo(lcTavrio).noquote() << kHwclockWrite;

    // Read back, to show whether the hardware clock follows the system clock. The commands run
    // in order: the read-back sees the clock as set.
    const QString readBack =
        QStringLiteral("hwclock --show | xargs -I{} date -d \"{}\" +\"%Y-%m-%d %H:%M:%S\"");
    // The record's path is resolved on the calling thread and captured by value, so the callbacks
    // do not touch Board again.
    const QString record = board.path(kRecordFile);
    board.startBash(
        readBack,
        [text, record, context, done](const Board::Result &result) {
            // trimmed drops the newline that date prints after the formatted time.
            const QString hardware = QString::fromLocal8Bit(result.output).trimmed();
            qCInfo(lcTavrio).noquote() << QStringLiteral("aaaaaaaa：") + hardware;
            // A timed-out read-back still goes on to write the record, with whatever output was
            // collected as the hardware text.
            if (result.timedOut)
                qCWarning(lcTavrio).noquote()
                    << QStringLiteral("hwclock gave no answer within %1 ms").arg(kHwclockTimeoutMs);
            // The record is synced to the disk on the storage thread.
            auto recorded = std::make_shared<bool>(false);
            // The first lambda runs on the storage thread; the second runs after it, with context,
            // and reads the bool that the first one set.
            StorageWorker::instance().post(
                [record, text, hardware, recorded] {
                    *recorded = writeRecord(record, text, hardware);
                },
                context,
                [done, recorded, hardware] { done(*recorded ? Set : NotRecorded, hardware); });
        },
        context, kHwclockTimeoutMs);
}

// Truncates the record and writes two UTF-8 lines, the requested text and then the hardware
// clock's answer. It returns false only when the file does not open.
bool MachineClock::writeRecord(const QString &path, const QString &text, const QString &hardware)
{
    QFile record(path);
    if (!record.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    {
        // The stream lives in its own block, so it is destroyed after its own flush and before the
        // file is flushed and synced.
        QTextStream out(&record);
        out.setCodec("UTF-8");
        out << text << '\n' << hardware << '\n';
        out.flush();
    }
    // The file is flushed first so Qt's buffer reaches the descriptor; fsync then forces it onto
    // the storage while the handle is still open.
    record.flush();
    ::fsync(record.handle());
    record.close();
    return true;
}
