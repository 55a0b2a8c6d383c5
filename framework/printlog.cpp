/*
 * Sends every Qt log line through one handler that prints it to standard error and appends it,
 * time-stamped, to a size-bounded file in the log folder. The screens' log object maps its four
 * calls onto Qt's levels under the "qml" category. Until install_message_handler runs, Qt's
 * default handler prints lines and nothing reaches the file.
 */
#include "printlog.h"

#include "paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdio>

Q_LOGGING_CATEGORY(lcFramework, "framework")
Q_LOGGING_CATEGORY(lcScreens, "qml")

PrintLog *PrintLog::get_instance()
{
    static PrintLog *instance = new PrintLog();
    return instance;
}

QString PrintLog::file_path()
{
    return Paths::logDir() + QStringLiteral("tavrio.log");
}

QString PrintLog::format_line(QtMsgType type, const char *category, const QString &message)
{
    // Indexed by QtMsgType: debug 0, warning 1, critical 2, fatal 3, info 4, so QtInfoMsg gives
    // "I"; any other value prints "?".
    static const char *const levels[] = {"D", "W", "C", "F", "I"};
    const char *level = type >= 0 && type <= QtInfoMsg ? levels[type] : "?";
    // Example: a warning "x" under "framework" becomes "W framework: x"; a null category prints as
    // "default".
    return QStringLiteral("%1 %2: %3")
        .arg(QLatin1String(level), QLatin1String(category ? category : "default"), message);
}

void PrintLog::append(const QString &line)
{
    // Workers log too (storage, history, the broker's client): one line at a time, so that two
    // threads never both move the full file aside and lose the older one.
    static QMutex fileLock;
    const QMutexLocker locked(&fileLock);
    const QString path = file_path();
    // Made on every line, so a log folder removed while running comes back.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Past kMaxBytes (2 MiB) the file becomes tavrio.log.1, replacing the older one, so at most
    // two log files stay on disk.
    if (QFileInfo(path).size() > kMaxBytes) {
        QFile::remove(path + ".1");
        QFile::rename(path, path + ".1");
    }
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // Local time with milliseconds, taken when the line is written rather than when it was logged.
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    file.write(QStringLiteral("%1 %2\n").arg(stamp, line).toUtf8());
}

namespace {
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString line = PrintLog::format_line(type, context.category, message);
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    PrintLog::append(line);
    // A fatal message ends the program only after its line is in the file.
    if (type == QtFatalMsg)
        std::abort();
}
} // namespace

void PrintLog::install_message_handler()
{
    qInstallMessageHandler(messageHandler);
}

QString PrintLog::get_time() const
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss "));
}

void PrintLog::write(const QLoggingCategory &category, Level level, const QString &text)
{
    switch (level) {
    // Verbose lines go out as info, so the same logging rules that select qCInfo lines select
    // them.
    case Level::V:
        qCInfo(category).noquote() << text;
        break;
    case Level::D:
        qCDebug(category).noquote() << text;
        break;
    case Level::W:
        qCWarning(category).noquote() << text;
        break;
    case Level::E:
        qCCritical(category).noquote() << text;
        break;
    }
}

void PrintLog::vlog(const QString &text)
{
    write(lcScreens(), Level::V, text);
}
void PrintLog::dlog(const QString &text)
{
    write(lcScreens(), Level::D, text);
}
void PrintLog::elog(const QString &text)
{
    write(lcScreens(), Level::E, text);
}
void PrintLog::wlog(const QString &text)
{
    write(lcScreens(), Level::W, text);
}
