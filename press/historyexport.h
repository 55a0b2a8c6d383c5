#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <functional>

class HistoryStore;

// The history as two CSV files on a USB stick: every cycle, and the cycles and pieces of each
// day. RFC 4180 (commas, CRLF, quotes doubled), UTF-8 with a byte-order mark so that spreadsheet
// programs read the Chinese texts. The header cells are the panel's language with the stable
// column key in brackets: "开始时间 (started_at)".
//
// Each file is written under a hidden temporary name, synced and only then renamed: a stick that
// fills up, is pulled or refuses writes keeps no CSV that looks complete but is not.
class HistoryExport
{
    Q_DECLARE_TR_FUNCTIONS(HistoryExport)
public:
    enum Outcome
    {
        Written,
        NoStick,
        StickFull,
        WriteProtected,
        Failed,
    };
    struct Result
    {
        Outcome outcome = Failed;
        int cycles = 0;
        QString historyFile; // the final paths, set when written
        QString dailyFile;
    };

    // percent (0 to 100) is reported now and then while the rows are written.
    static Result write(HistoryStore &store, const QString &folder, const QString &press,
                        const QDate &date, const std::function<void(int percent)> &progress = {});
    // "tavrio-history-<press>-<date>.csv" and "tavrio-daily-<press>-<date>.csv".
    static QString fileName(const QString &kind, const QString &press, const QDate &date);
    // The message for the operator.
    static QString message(const Result &result);
    // One CSV field as RFC 4180 writes it; a text a spreadsheet would take for a formula is
    // kept as text.
    static QByteArray field(const QString &text, bool isText = true);
    // Whether a stick is mounted at folder.
    static bool stickPresent(const QString &folder);
};
