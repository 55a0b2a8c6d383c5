#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

// One pressing cycle as the history keeps it. Temperatures are in °C whatever unit the operator
// saw (temperatureUnit says which one that was); times are milliseconds since the epoch (UTC).
struct CycleRecord
{
    qint64 id = 0; // the row's number, given by the store
    QString uid;   // unique across panels and set-asides
    qint64 startedMs = 0;
    qint64 endedMs = -1; // -1: not known (open, or interrupted)
    QString user;
    QString material;
    int materialSlot = 0; // below 8 a material slot, from 8 a self-material
    double setTemperature = 0;
    QString temperatureUnit; // "C" or "F"
    double startTemperature = 0;
    double endTemperature = -1000; // below -273: not known
    int setSeconds = 0;
    QString segments; // the segment times when segment mode was on, "15;20"; empty otherwise
    double pressedSeconds = -1; // -1: not known
    int pressure = 0;
    QString result;   // one of the keys below
    int counter = -1; // the controller's piece counter at the end; -1: not known
};

// How a cycle ended; the stable keys stored and exported.
namespace CycleResult {
extern const char kOpen[];          // still running (or the panel died while it ran)
extern const char kCompleted[];     // the countdown ran out, the piece counted
extern const char kOperatorStop[];  // stopped on the panel or at the press before the end
extern const char kEmergencyStop[]; // the emergency stop was pressed
extern const char kNoAnswer[];      // the controller stopped answering
extern const char kPowerCut[];      // the controller restarted (lost its power) while pressing
extern const char kInterrupted[];   // found open at the panel's next start
// "alarm_E01" to "alarm_E05"
QString alarm(int code);
} // namespace CycleResult

// The cycle history in an SQLite file. Synchronous: the panel drives it from a worker thread of
// its own (CycleHistory); tests and the benchmark use it directly. The file is opened in WAL mode
// with full syncs. A file that is not a history of this panel, or is damaged, is moved aside
// and a new one started.
class HistoryStore
{
public:
    static constexpr int kSchemaVersion = 2;
    static constexpr qint32 kApplicationId = 0x54415652; // "TAVR"
    static constexpr int kMaxRows = 500000;
    static constexpr int kMaxAgeDays = 731;

    explicit HistoryStore(const QString &connectionName);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // Opens (or creates) the file, brings its schema up to date, closes cycles left open as
    // interrupted and drops rows beyond the bounds. False only when no file can be used at all.
    bool open(const QString &file);
    void close();
    bool isOpen() const { return m_db.isOpen(); }
    // Where a damaged or foreign file found at open was moved; empty when none was.
    QString setAside() const { return m_setAside; }
    int interruptedAtOpen() const { return m_interruptedAtOpen; }

    bool begin(const CycleRecord &record);
    // Ends the open cycle uid with the record's end fields (endedMs, endTemperature,
    // pressedSeconds, result, counter); false when no such open cycle exists.
    bool finish(const CycleRecord &record);
    // Drops cycles older than the age bound before now and the oldest beyond the row bound.
    int prune(qint64 nowMs, int maxRows = kMaxRows, int maxAgeDays = kMaxAgeDays);

    // Runs writes as one transaction: one sync for all of them.
    bool batch(const std::function<void()> &writes);

    int count();
    // Newest first: up to limit cycles with an id below beforeId (0: from the newest).
    QVector<CycleRecord> page(qint64 beforeId, int limit);
    CycleRecord cycle(qint64 id);

    struct Share
    {
        QString name;
        int pieces = 0;
    };
    // Completed cycles since sinceMs grouped by column ("material" or "user"), largest first; the
    // groups after the first top are summed into one share with an empty name.
    QVector<Share> breakdown(const QString &column, qint64 sinceMs, int top);

    struct Day
    {
        QDate day;
        int cycles = 0;
        int pieces = 0;
    };
    QVector<Day> days();

    // Calls row for every cycle, oldest first; stops early when it returns false. Returns the
    // number of rows passed.
    int forEach(const std::function<bool(const CycleRecord &)> &row);

    // Ended cycles the shop's broker has not acknowledged yet, with an id above afterId, oldest
    // first.
    QVector<CycleRecord> unacknowledged(qint64 afterId, int limit);
    bool acknowledge(qint64 id);

    QString lastError() const { return m_lastError; }

private:
    bool openFile(const QString &file);
    bool usable();
    bool migrate();
    void moveAside(const QString &file);
    bool exec(const QString &sql);
    CycleRecord fromQuery(const class QSqlQuery &query) const;

    QString m_connection;
    QSqlDatabase m_db;
    QString m_setAside;
    QString m_lastError;
    int m_interruptedAtOpen = 0;
};
