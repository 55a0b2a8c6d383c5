#include "printlog.h"

#include "paths.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

PrintLog *PrintLog::get_instance()
{
    static PrintLog *instance = new PrintLog();
    return instance;
}

QString PrintLog::file_path()
{
    return Paths::logDir() + QStringLiteral("tavrio.log");
}

void PrintLog::append(const QString &level, const QString &line)
{
    const QString path = file_path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() > kMaxBytes) {
        QFile::remove(path + ".1");
        QFile::rename(path, path + ".1");
    }
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    file.write(QStringLiteral("%1 %2 %3\n").arg(stamp, level, line).toUtf8());
}

namespace {
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const char *levels[] = {"D", "W", "C", "F", "I"};
    const char *level = type <= QtInfoMsg ? levels[type] : "?";
    std::fprintf(stderr, "%s %s\n", level, message.toLocal8Bit().constData());
    PrintLog::append(QString::fromLatin1(level), message);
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
    static const char *const tags[] = {"[V]", "[D]", "[E]", "[W]"};
    const QtMsgType type = level == Level::V   ? QtInfoMsg
                           : level == Level::D ? QtDebugMsg
                                               : QtWarningMsg;
    if (!category.isEnabled(type))
        return;
    const QMessageLogger logger(nullptr, 0, nullptr, category.categoryName());
    QDebug line = type == QtInfoMsg    ? logger.info()
                  : type == QtDebugMsg ? logger.debug()
                                       : logger.warning();
    line.noquote() << tags[static_cast<int>(level)] << text;
}

void PrintLog::vlog(const QString &text)
{
    write(*QLoggingCategory::defaultCategory(), Level::V, text);
}
void PrintLog::dlog(const QString &text)
{
    write(*QLoggingCategory::defaultCategory(), Level::D, text);
}
void PrintLog::elog(const QString &text)
{
    write(*QLoggingCategory::defaultCategory(), Level::E, text);
}
void PrintLog::wlog(const QString &text)
{
    write(*QLoggingCategory::defaultCategory(), Level::W, text);
}
