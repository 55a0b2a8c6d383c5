#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>

// How the panel logs: every line goes under a logging category (qCDebug, qCInfo, qCWarning,
// qCCritical with the category of the code's area; a module's vlog/dlog/wlog/elog use the
// module's category), so that QT_LOGGING_RULES selects lines without a rebuild. The message
// handler writes each line, with its level and category, to standard error and to
// "<home>/Log/tavrio.log":
//     2026-05-04 10:21:07.113 W tavrio.serial: the controller does not answer
// The file is rotated once it passes a size bound so that a panel running for years never fills
// its storage.
Q_DECLARE_LOGGING_CATEGORY(lcFramework) // "framework": module host, parameters, board layer
Q_DECLARE_LOGGING_CATEGORY(lcScreens)   // "qml": lines the screens log through cpp_log

// The log object of the screens (context object "cpp_log").
class PrintLog : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

    static PrintLog *get_instance();
    static QString file_path();
    // One line as the message handler writes it: level letter, category, message.
    static QString format_line(QtMsgType type, const char *category, const QString &message);
    // Appends one line to the log file, time-stamped.
    static void append(const QString &line);
    // Routes every logged line into the log file as well as standard error.
    static void install_message_handler();

    // The four kinds of line of the log objects: verbose (information), debug, warning and
    // error, logged as Qt's info, debug, warning and critical messages.
    enum class Level
    {
        V,
        D,
        E,
        W
    };
    // One line under a logging category, if the category has that level on.
    static void write(const QLoggingCategory &category, Level level, const QString &text);

    Q_INVOKABLE QString get_time() const; // "hh:mm:ss "
    Q_INVOKABLE void vlog(const QString &text);
    Q_INVOKABLE void dlog(const QString &text);
    Q_INVOKABLE void elog(const QString &text);
    Q_INVOKABLE void wlog(const QString &text);

private:
    using QObject::QObject;
};
