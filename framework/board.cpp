/*
 * Wraps the panel's operating system behind Board: blocking queries, shell commands run one at a
 * time through a queue, device writes and the watchdog. instance returns the board set by
 * setInstance when there is one, otherwise a PanelBoard on the panel build or a SimulatedBoard
 * elsewhere. The panel board calls the shell, files and ioctl directly. The simulated board
 * journals each action to a file and the log, answers only a clock query, maps board paths into a
 * folder beside the executable, and models the watchdog as one descriptor with counters.
 */
#include "board.h"

#include "paths.h"
#include "printlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QQueue>
#include <QTimer>

#include <cstdlib>

#include <fcntl.h>
#include <linux/watchdog.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
Board *g_override = nullptr;

// Blocks for up to timeoutMs to start and then up to timeoutMs again to finish, so the wait can
// reach twice the timeout. A failed start gives -1 with no output. A timeout kills the process,
// waits up to one more second and keeps the output printed so far. A crash also gives -1. Only
// standard output is returned.
Board::Result runProcess(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Board::Result result;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs)) {
        result.exitCode = -1;
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.timedOut = true;
        result.exitCode = -1;
        result.output = process.readAllStandardOutput();
        return result;
    }
    result.output = process.readAllStandardOutput();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}
// Runs started commands one at a time, in order, without waiting on any of them.
class CommandQueue : public QObject
{
public:
    // hasContext separates "no context given" from "context given but since destroyed", because a
    // QPointer alone reads null in both cases.
    struct Job
    {
        QString program;
        QStringList arguments;
        Board::Done done;
        QPointer<const QObject> context;
        bool hasContext = false;
        int timeoutMs = Board::kCommandTimeoutMs;
    };

    // The QPointer turns null once the application deletes the queue, so a later call builds a
    // fresh one.
    static CommandQueue &instance()
    {
        // Owned by the application, so a command still running when it ends is stopped then.
        static QPointer<CommandQueue> queue;
        if (!queue)
            queue = new CommandQueue(QCoreApplication::instance());
        return *queue;
    }

    // The next job starts here only when none is running; otherwise finish starts it, which keeps
    // the jobs in order.
    void add(Job job)
    {
        m_jobs.enqueue(std::move(job));
        if (!m_process)
            next();
    }

private:
    explicit CommandQueue(QObject *parent) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        // The timer only kills the process. The finished signal that follows reports -1 through
        // m_timedOut, so a timed-out job still finishes exactly once.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_process)
                return;
            m_timedOut = true;
            m_process->kill();
        });
    }

    void next()
    {
        if (m_jobs.isEmpty())
            return;
        m_current = m_jobs.dequeue();
        m_timedOut = false;
        m_process = new QProcess(this);
        m_process->setProcessChannelMode(QProcess::SeparateChannels);
        connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this](int code, QProcess::ExitStatus status) {
                    finish(status == QProcess::NormalExit && !m_timedOut ? code : -1);
                });
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // Only a failed start is handled here, because such a process emits no finished signal
            // and the queue would otherwise stall.
            if (error == QProcess::FailedToStart)
                finish(-1);
        });
        // The timeout counts from here, so it covers the start as well as the run.
        m_timer.start(m_current.timeoutMs);
        m_process->start(m_current.program, m_current.arguments, QIODevice::ReadOnly);
    }

    void finish(int exitCode)
    {
        m_timer.stop();
        Board::Result result;
        result.exitCode = exitCode;
        result.timedOut = m_timedOut;
        result.output = m_process->readAllStandardOutput();
        m_process->disconnect(this);
        m_process->deleteLater();
        m_process = nullptr;
        const Job job = std::move(m_current);
        m_current = Job();
        // A job given a context whose object has since been destroyed ends without a call. A job
        // given no context always gets its result.
        if (job.done && (!job.hasContext || job.context))
            job.done(result);
        next();
    }

    QQueue<Job> m_jobs;
    Job m_current;
    QProcess *m_process = nullptr;
    QTimer m_timer;
    bool m_timedOut = false;
};

// Each queued command runs through the shell's -c, so that shell parses commandLine, including
// quoting and expansion.
CommandQueue::Job makeJob(const QString &shell, const QString &commandLine, Board::Done done,
                          const QObject *context, int timeoutMs)
{
    CommandQueue::Job job;
    job.program = shell;
    job.arguments = QStringList{QStringLiteral("-c"), commandLine};
    job.done = std::move(done);
    job.context = context;
    job.hasContext = context != nullptr;
    job.timeoutMs = timeoutMs;
    return job;
}

// Reports a simulated command's end from the event loop, like a real one's.
void reportLater(const Board::Result &result, Board::Done done, const QObject *context)
{
    if (!done)
        return;
    QPointer<const QObject> guard(context);
    const bool hasContext = context != nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(), [result, done, guard, hasContext] {
        if (!hasContext || guard)
            done(result);
    });
}
} // namespace

// An override set by setInstance wins on every call. The static board is built only when a call
// first reaches it.
Board &Board::instance()
{
    if (g_override)
        return *g_override;
#ifdef TAVRIO_PANEL_BUILD
    static PanelBoard board;
#else
    static SimulatedBoard board;
#endif
    return board;
}

void Board::setInstance(Board *board)
{
    g_override = board;
}

Board::Result Board::query(const QString &program, const QStringList &arguments, int timeoutMs)
{
    return runProcess(program, arguments, timeoutMs);
}

void Board::start(const QString &commandLine, Done done, const QObject *context, int timeoutMs)
{
    CommandQueue::instance().add(
        makeJob(QStringLiteral("sh"), commandLine, std::move(done), context, timeoutMs));
}

void Board::startBash(const QString &commandLine, Done done, const QObject *context, int timeoutMs)
{
    CommandQueue::instance().add(
        makeJob(QStringLiteral("bash"), commandLine, std::move(done), context, timeoutMs));
}

bool Board::startDetached(const QString &commandLine)
{
    return QProcess::startDetached(QStringLiteral("sh"), {QStringLiteral("-c"), commandLine});
}

// The base board has no watchdog: each call fails with the values the system calls give on error,
// -1 or false.
int Board::openWatchdog(const QString &)
{
    return -1;
}
int Board::setWatchdogTimeout(int, int)
{
    return -1;
}
int Board::watchdogTimeout(int)
{
    return -1;
}
bool Board::writeWatchdog(int, char)
{
    return false;
}
int Board::closeWatchdog(int)
{
    return -1;
}

// ---- panel -------------------------------------------------------------------------------------

int PanelBoard::system(const QString &commandLine)
{
    // std::system blocks until the shell ends. A command ended by a signal gives -1; otherwise the
    // result is the shell's exit status.
    const int status = std::system(commandLine.toLocal8Bit().constData());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Board::Result PanelBoard::bash(const QString &commandLine, int timeoutMs)
{
    return runProcess(QStringLiteral("bash"), {QStringLiteral("-c"), commandLine}, timeoutMs);
}

bool PanelBoard::writeDevice(const QString &path, const QByteArray &value)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    return file.write(value) == value.size();
}

int PanelBoard::openWatchdog(const QString &devicePath)
{
    // O_CLOEXEC keeps the watchdog descriptor out of the shell commands started later.
    return ::open(QFile::encodeName(devicePath).constData(), O_WRONLY | O_CLOEXEC);
}

int PanelBoard::setWatchdogTimeout(int fd, int seconds)
{
    int timeout = seconds;
    // The driver writes the timeout it actually set back into timeout, which is dropped here;
    // watchdogTimeout reads it back.
    return ::ioctl(fd, WDIOC_SETTIMEOUT, &timeout);
}

int PanelBoard::watchdogTimeout(int fd)
{
    int timeout = 0;
    return ::ioctl(fd, WDIOC_GETTIMEOUT, &timeout) == 0 ? timeout : -1;
}

bool PanelBoard::writeWatchdog(int fd, char byte)
{
    // Each one-byte write feeds the watchdog. Under the Linux watchdog rules, a 'V' written before
    // close lets the close disarm it.
    return ::write(fd, &byte, 1) == 1;
}

int PanelBoard::closeWatchdog(int fd)
{
    return ::close(fd);
}

// ---- simulated ---------------------------------------------------------------------------------

QString SimulatedBoard::root()
{
    return Paths::executableDir() + QStringLiteral("/board");
}

QString SimulatedBoard::journalPath()
{
    return Paths::executableDir() + QStringLiteral("/board-journal.log");
}

// A journal file that cannot be opened is skipped silently, while the log line still appears.
void SimulatedBoard::journal(const QString &line) const
{
    QFile file(journalPath());
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        file.write(line.toUtf8());
        file.write("\n");
    }
    qCInfo(lcFramework).noquote() << "board:" << line;
}

int SimulatedBoard::system(const QString &commandLine)
{
    journal(commandLine);
    return simulatedAnswer(commandLine).exitCode;
}

Board::Result SimulatedBoard::bash(const QString &commandLine, int)
{
    journal(commandLine);
    return simulatedAnswer(commandLine);
}

bool SimulatedBoard::writeDevice(const QString &path, const QByteArray &value)
{
    journal(QStringLiteral("%1 <- %2").arg(path, QString::fromUtf8(value)));
    return true;
}

void SimulatedBoard::start(const QString &commandLine, Done done, const QObject *context,
                           int timeoutMs)
{
    // The journal line is written at once; only the result is deferred.
    reportLater(bash(commandLine, timeoutMs), std::move(done), context);
}

void SimulatedBoard::startBash(const QString &commandLine, Done done, const QObject *context,
                               int timeoutMs)
{
    reportLater(bash(commandLine, timeoutMs), std::move(done), context);
}

bool SimulatedBoard::startDetached(const QString &commandLine)
{
    // Journals the command instead of launching it, and returns true for every command.
    system(commandLine);
    return true;
}

// Example: for install folder I, "I/Language/en.qm" gives rest "Language/en.qm" and slash 8, so
// the result is Paths::dataFolder("Language") + "en.qm". "I/Config" alone gives that folder with
// its trailing character chopped. "I/" itself fails the size check and falls through.
QString SimulatedBoard::path(const QString &boardPath) const
{
    // The installed panel's folders are the ones this panel uses (its Language, Config, ...),
    // so that what acts on them (a language pack, an update) acts where the panel reads.
    const QString install = BoardPaths::installFolder() + '/';
    if (boardPath.startsWith(install) && boardPath.size() > install.size()) {
        const QString rest = boardPath.mid(install.size());
        const int slash = rest.indexOf(QLatin1Char('/'));
        const QString folder = Paths::dataFolder(slash < 0 ? rest : rest.left(slash));
        return slash < 0 ? folder.chopped(1) : folder + rest.mid(slash + 1);
    }
    if (boardPath == BoardPaths::installFolder())
        return Paths::dataRoot().chopped(1);
    // Only the board's own folders are mapped; the project's folders are already real.
    static const QStringList mapped = {
        BoardPaths::home(),     BoardPaths::usbStick(), QStringLiteral("/root"),
        QStringLiteral("/dev"), QStringLiteral("/sys"), QStringLiteral("/run/tavrio-update")};
    for (const QString &prefix : mapped) {
        // The match needs the exact prefix or the prefix followed by a slash, so "/devices" is not
        // taken for "/dev". A matched path is kept whole under root(): "/dev/ttyS3" becomes root()
        // + "/dev/ttyS3".
        if (boardPath == prefix || boardPath.startsWith(prefix + '/'))
            return root() + boardPath;
    }
    // Any other path, relative ones included, is returned unchanged.
    return boardPath;
}

Board::Result SimulatedBoard::simulatedAnswer(const QString &commandLine) const
{
    Result result;
    // Only a command containing the clock query gets output: the current local time with
    // microsecond digits and a fixed zero offset. Every other command gets the default Result.
    if (commandLine.contains(QLatin1String("hwclock --show")))
        result.output = QDateTime::currentDateTime()
                            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz000+00:00"))
                            .toUtf8();
    return result;
}

int SimulatedBoard::openWatchdog(const QString &devicePath)
{
    // Like the real device, it admits one opener at a time.
    const bool opens = watchdog.present && !watchdog.open;
    journal(QStringLiteral("watchdog open %1: %2").arg(devicePath, opens ? "opened" : "failed"));
    if (!opens)
        return -1;
    watchdog.open = true;
    return Watchdog::kDescriptor;
}

int SimulatedBoard::setWatchdogTimeout(int fd, int seconds)
{
    // Each of these calls fails on a closed device or on any descriptor other than the fixed one.
    if (!watchdog.open || fd != Watchdog::kDescriptor)
        return -1;
    watchdog.timeout = seconds;
    journal(QStringLiteral("watchdog timeout %1").arg(seconds));
    return 0;
}

int SimulatedBoard::watchdogTimeout(int fd)
{
    return watchdog.open && fd == Watchdog::kDescriptor ? watchdog.timeout : -1;
}

bool SimulatedBoard::writeWatchdog(int fd, char byte)
{
    if (!watchdog.open || fd != Watchdog::kDescriptor)
        return false;
    // 'V' is counted as a magic close and journalled. Ordinary feeds are only counted, so the
    // periodic feed does not fill the journal.
    if (byte == 'V') {
        ++watchdog.magicCloses;
        journal(QStringLiteral("watchdog <- V"));
    } else {
        ++watchdog.feeds;
    }
    return true;
}

int SimulatedBoard::closeWatchdog(int fd)
{
    if (!watchdog.open || fd != Watchdog::kDescriptor)
        return -1;
    watchdog.open = false;
    journal(QStringLiteral("watchdog closed"));
    return 0;
}

namespace BoardPaths {

QString home()
{
    return QStringLiteral("/home/rvk");
}

QString installFolder()
{
    return home() + QStringLiteral("/Public/QZLaser");
}

QString techLibrary()
{
    return installFolder() + QStringLiteral("/Config/TechLibrary");
}

QString mainMaterials()
{
    return techLibrary() + QStringLiteral("/MainMaterial");
}

QString languageFolder()
{
    return installFolder() + QStringLiteral("/Language");
}

QString updateProgram()
{
    return installFolder() + QStringLiteral("/Bootload");
}

QString clockRecord()
{
    return home() + QStringLiteral("/qdt_test.txt");
}

QString audioMarker()
{
    return home() + QStringLiteral("/fixNoAudioOutput.txt");
}

QStringList sessionLogs()
{
    return {QStringLiteral("/root/.xsession-errors"), home() + QStringLiteral("/.xsession-errors")};
}

QString alarmSound()
{
    return home() + QStringLiteral("/Music/44.wav");
}

QString usbStick()
{
    return QStringLiteral("/mnt/disk");
}

QString serialPort()
{
    return QStringLiteral("/dev/ttyS3");
}

QString watchdog()
{
    return QStringLiteral("/dev/watchdog");
}

QString beeper()
{
    return QStringLiteral("/sys/class/gpio/gpio362/value");
}

QString backlightParam()
{
    return QStringLiteral("/sys/kernel/debug/dispdbg/param");
}

QString backlightStart()
{
    return QStringLiteral("/sys/kernel/debug/dispdbg/start");
}

} // namespace BoardPaths

QString Board::openToAllCommand(const QString &boardPath) const
{
    // Recursive and for everyone. The path goes through path() first, so on the simulated board a
    // path below /root becomes root() plus that path.
    return QStringLiteral("chmod 777 %1 -R").arg(path(boardPath));
}

void Board::openToAll(const QString &boardPath)
{
    const QString command = openToAllCommand(boardPath);
    // Runs with no context, so the callback always runs. A failure is only logged, with the
    // command and its status.
    start(command, [command](const Result &result) {
        if (result.exitCode != 0)
            qCWarning(lcFramework).noquote()
                << "board command failed, status" << result.exitCode << ":" << command;
    });
}

bool Board::setBeeper(bool on)
{
    // true writes "1" and false writes "0" to the beeper's value file. On the simulated board the
    // write is only journalled.
    return writeDevice(BoardPaths::beeper(), on ? QByteArrayLiteral("1") : QByteArrayLiteral("0"));
}
