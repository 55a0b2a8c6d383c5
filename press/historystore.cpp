/*
 * Keeps each pressing cycle as a row of an SQLite table, reached through a Qt SQL connection with
 * its own name. open() checks the file with usable() and brings its schema up through kMigrations
 * with migrate(); if either fails, it moves the file aside and starts a new one. It then marks
 * cycles left open as interrupted and prunes old rows. begin() inserts a cycle as "open" and
 * finish() completes it once, matched by uid. The readers turn rows back into CycleRecord through
 * fromQuery(), whose column indexes follow kColumns. Unknown values are stored as NULL and read
 * back as the same negative sentinels CycleRecord uses.
 */
#include "historystore.h"
#include "presslog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

namespace CycleResult {
const char kOpen[] = "open";
const char kCompleted[] = "completed";
const char kOperatorStop[] = "operator_stop";
const char kEmergencyStop[] = "emergency_stop";
const char kNoAnswer[] = "no_answer";
const char kPowerCut[] = "power_cut";
const char kInterrupted[] = "interrupted";

QString alarm(int code)
{
    // Pads the code to two digits: alarm(3) gives "alarm_E03".
    return QStringLiteral("alarm_E%1").arg(code, 2, 10, QLatin1Char('0'));
}
} // namespace CycleResult

namespace {
// 86,400,000 milliseconds. It is a 64-bit constant, so day counts multiplied by it do not overflow
// int.
constexpr qint64 kDayMs = 24LL * 3600 * 1000;
// Seventeen columns in the order fromQuery() reads them by index. Changing this list means
// changing those indexes too.
const char kColumns[] =
    "id, uid, started_at, ended_at, user, material, material_slot, set_temperature, "
    "temperature_unit, start_temperature, end_temperature, set_time, segments, pressed_seconds, "
    "pressure, result, counter";

// Each entry brings the schema from its index to the next version. Entries are only ever added:
// a panel updated from any earlier release walks the list from its file's version.
const char *const kMigrations[] = {
    "CREATE TABLE cycles ("
    " id INTEGER PRIMARY KEY,"
    " uid TEXT NOT NULL UNIQUE,"
    " started_at INTEGER NOT NULL,"
    " ended_at INTEGER,"
    " user TEXT NOT NULL DEFAULT '',"
    " material TEXT NOT NULL DEFAULT '',"
    " material_slot INTEGER NOT NULL DEFAULT 0,"
    " set_temperature REAL,"
    " temperature_unit TEXT NOT NULL DEFAULT 'C',"
    " start_temperature REAL,"
    " end_temperature REAL,"
    " set_time INTEGER,"
    " segments TEXT NOT NULL DEFAULT '',"
    " pressed_seconds REAL,"
    " pressure INTEGER,"
    " result TEXT NOT NULL,"
    " counter INTEGER);"
    "CREATE INDEX cycles_started ON cycles(started_at);"
    "CREATE INDEX cycles_open ON cycles(result) WHERE result = 'open';",
    // Whether the shop's broker acknowledged the cycle. What was recorded before the panel could
    // publish counts as delivered: an update must not flood the broker with years of history.
    "ALTER TABLE cycles ADD COLUMN acknowledged INTEGER NOT NULL DEFAULT 0;"
    "UPDATE cycles SET acknowledged = 1;"
    "CREATE INDEX cycles_unacknowledged ON cycles(id) WHERE acknowledged = 0;",
};
// With two entries, a file at user_version 1 runs only the second entry, and a new file runs both.
static_assert(sizeof(kMigrations) / sizeof(kMigrations[0]) == HistoryStore::kSchemaVersion,
              "one migration per schema version");

// A null text binds as NULL; the text columns hold "" for "none".
QVariant text(const QString &value)
{
    // The text columns are NOT NULL, so a null QString would make the insert fail. It is stored as
    // an empty string instead.
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

QVariant orNull(bool known, const QVariant &value)
{
    // Turns a sentinel value into SQL NULL. finish() uses it for the end fields and fromQuery()
    // maps NULL back to the sentinel.
    return known ? value : QVariant();
}
} // namespace

HistoryStore::HistoryStore(const QString &connectionName) : m_connection(connectionName) {}

HistoryStore::~HistoryStore()
{
    // close() returns early when no database was opened, so destroying a store that never opened a
    // file does nothing.
    close();
}

void HistoryStore::close()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is reset before removeDatabase, because Qt warns and keeps the connection while a
    // QSqlDatabase still refers to it.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// Used for statements that bind nothing. It records and logs the error and returns false, so
// callers can chain several statements with &&.
bool HistoryStore::exec(const QString &sql)
{
    QSqlQuery query(m_db);
    if (query.exec(sql))
        return true;
    m_lastError = query.lastError().text();
    // Only the first 60 characters of the statement are logged, enough to tell which one failed.
    qCWarning(lcMotion).noquote() << "history:" << sql.left(60) << m_lastError;
    return false;
}

bool HistoryStore::open(const QString &file)
{
    // Reset first so the values reflect only this open, even when the store is reopened.
    m_setAside.clear();
    m_interruptedAtOpen = 0;
    if (!openFile(file))
        return false;
    // One retry: the failing file is moved aside and the same path is opened fresh, which usable()
    // sees as empty and migrate() creates from version 0. If even that fails, open() reports
    // false.
    if (!usable() || !migrate()) {
        close();
        moveAside(file);
        if (!openFile(file) || !usable() || !migrate()) {
            close();
            return false;
        }
    }
    // A cycle still "open" here was running when the panel last stopped, since no cycle runs
    // before open() returns. They all become interrupted, and the count is kept for
    // interruptedAtOpen().
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE cycles SET result = ? WHERE result = ?"));
    query.addBindValue(QLatin1String(CycleResult::kInterrupted));
    query.addBindValue(QLatin1String(CycleResult::kOpen));
    if (query.exec())
        m_interruptedAtOpen = query.numRowsAffected();
    // Pruning at every open keeps the file within its bounds without a separate schedule.
    prune(QDateTime::currentMSecsSinceEpoch());
    return true;
}

bool HistoryStore::openFile(const QString &file)
{
    // Closes any earlier connection first, so the same connection name can be registered again.
    close();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(file);
    if (!m_db.open()) {
        m_lastError = m_db.lastError().text();
        qCWarning(lcMotion).noquote() << "history: cannot open" << file << m_lastError;
        return false;
    }
    return true;
}

// Whether the open file is a history of this panel (or empty) and readable throughout.
bool HistoryStore::usable()
{
    QSqlQuery query(m_db);
    // quick_check reads the whole file, so damage anywhere in it is found before the file is used.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next() ||
        query.value(0).toString() != QLatin1String("ok")) {
        m_lastError = QStringLiteral("damaged: ") + query.lastError().text();
        return false;
    }
    query.exec(QStringLiteral("PRAGMA application_id"));
    const qint32 appId = query.next() ? query.value(0).toInt() : -1;
    query.exec(QStringLiteral("PRAGMA user_version"));
    const int version = query.next() ? query.value(0).toInt() : -1;
    query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    const int objects = query.next() ? query.value(0).toInt() : -1;
    // A file SQLite has just created has no id, no version and no objects. Only that case is
    // treated as new; any other file must carry this panel's id and a version from 1 to
    // kSchemaVersion.
    const bool empty = appId == 0 && version == 0 && objects == 0;
    // A newer panel's history is not ours to rewrite: kept aside whole, as found.
    if (!empty && (appId != kApplicationId || version < 1 || version > kSchemaVersion)) {
        m_lastError = QStringLiteral("not a history of this panel (id %1, version %2)")
                          .arg(appId)
                          .arg(version);
        return false;
    }
    query.finish();
    // Not reasons to give up a good history: a file system without shared memory keeps the
    // rollback journal.
    exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    exec(QStringLiteral("PRAGMA synchronous = FULL"));
    return true;
}

bool HistoryStore::migrate()
{
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA user_version"));
    // A missing answer counts as version 0, which runs every migration.
    int version = query.next() ? query.value(0).toInt() : 0;
    query.finish();
    while (version < kSchemaVersion) {
        // Each step runs in its own transaction with its new version number. A step that fails
        // leaves the file at its previous version, and the next open tries again from there.
        if (!m_db.transaction())
            return false;
        // The text is split at every ';', so no migration statement may contain a semicolon inside
        // a literal.
        const QStringList statements = QString::fromLatin1(kMigrations[version]).split(';');
        bool ok = true;
        for (const QString &statement : statements)
            ok = ok && (statement.trimmed().isEmpty() || exec(statement));
        ok = ok && exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)) &&
             exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        if (!ok || !m_db.commit()) {
            m_db.rollback();
            return false;
        }
        ++version;
    }
    return true;
}

void HistoryStore::moveAside(const QString &file)
{
    // Example: two attempts within the same second give ".bad-<stamp>" and then ".bad-<stamp>-2",
    // so an earlier set-aside is never overwritten.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = file + QStringLiteral(".bad-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = file + QStringLiteral(".bad-%1-%2").arg(stamp).arg(n);
    // The journal belongs to the file it was written for: it goes along, or it would be replayed
    // into the new one.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = file + QLatin1String(suffix);
        if (QFileInfo::exists(companion) &&
            !QFile::rename(companion, aside + QLatin1String(suffix)))
            QFile::remove(companion);
    }
    // If the file cannot be renamed it is deleted, so the retry in open() always starts from an
    // empty file.
    if (!QFile::rename(file, aside))
        QFile::remove(file);
    m_setAside = aside;
    qCWarning(lcMotion).noquote() << "history: the file was" << m_lastError << "- kept as" << aside
                                  << "and a new history started";
}

bool HistoryStore::begin(const CycleRecord &r)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO cycles (uid, started_at, user, material, material_slot, set_temperature, "
        "temperature_unit, start_temperature, set_time, segments, pressure, result) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Values are bound in the order of the column list above. ended_at, end_temperature,
    // pressed_seconds and counter stay NULL until finish(). Because uid is UNIQUE, inserting the
    // same uid twice fails.
    for (const QVariant &v :
         {QVariant(r.uid), QVariant(r.startedMs), text(r.user), text(r.material),
          QVariant(r.materialSlot), QVariant(r.setTemperature), text(r.temperatureUnit),
          QVariant(r.startTemperature), QVariant(r.setSeconds), text(r.segments),
          QVariant(r.pressure), QVariant(QLatin1String(CycleResult::kOpen))})
        query.addBindValue(v);
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    qCWarning(lcMotion).noquote() << "history: cycle not recorded:" << m_lastError;
    return false;
}

bool HistoryStore::finish(const CycleRecord &r)
{
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("UPDATE cycles SET ended_at = ?, end_temperature = ?, pressed_seconds = ?, "
                       "result = ?, counter = ? WHERE uid = ? AND result = ?"));
    query.addBindValue(orNull(r.endedMs >= 0, r.endedMs));
    query.addBindValue(orNull(r.endTemperature > -273, r.endTemperature));
    query.addBindValue(orNull(r.pressedSeconds >= 0, r.pressedSeconds));
    query.addBindValue(r.result);
    query.addBindValue(orNull(r.counter >= 0, r.counter));
    query.addBindValue(r.uid);
    query.addBindValue(QLatin1String(CycleResult::kOpen));
    // Success needs exactly one changed row. A uid that is unknown or already ended returns false.
    if (query.exec() && query.numRowsAffected() == 1)
        return true;
    m_lastError = query.lastError().text();
    qCWarning(lcMotion).noquote() << "history: end of cycle" << r.uid << "not recorded"
                                  << m_lastError;
    return false;
}

int HistoryStore::prune(qint64 nowMs, int maxRows, int maxAgeDays)
{
    int removed = 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM cycles WHERE started_at < ?"));
    // With the default 731 days, rows that started more than 63,158,400,000 ms before nowMs go.
    query.addBindValue(nowMs - maxAgeDays * kDayMs);
    if (query.exec())
        removed += query.numRowsAffected();
    // The subquery finds the id just past the maxRows newest. With maxRows 3 and ids 1 to 5 it
    // finds 2, so 1 and 2 go. With maxRows or fewer rows it finds nothing, and comparing against
    // NULL deletes nothing.
    query.prepare(QStringLiteral("DELETE FROM cycles WHERE id <= "
                                 "(SELECT id FROM cycles ORDER BY id DESC LIMIT 1 OFFSET ?)"));
    query.addBindValue(maxRows);
    if (query.exec())
        removed += query.numRowsAffected();
    return removed;
}

// writes() runs between transaction() and commit(), so many inserts share one sync. A failure to
// start the transaction returns false without running writes().
bool HistoryStore::batch(const std::function<void()> &writes)
{
    if (!m_db.transaction())
        return false;
    writes();
    return m_db.commit();
}

int HistoryStore::count()
{
    QSqlQuery query(m_db);
    // A failed query counts as zero cycles.
    return query.exec(QStringLiteral("SELECT count(*) FROM cycles")) && query.next()
               ? query.value(0).toInt()
               : 0;
}

CycleRecord HistoryStore::fromQuery(const QSqlQuery &q) const
{
    CycleRecord r;
    r.id = q.value(0).toLongLong();
    r.uid = q.value(1).toString();
    r.startedMs = q.value(2).toLongLong();
    // NULL end fields become the sentinels CycleRecord documents (-1, -1000, -1, -1), the same
    // values finish() turns into NULL.
    r.endedMs = q.value(3).isNull() ? -1 : q.value(3).toLongLong();
    r.user = q.value(4).toString();
    r.material = q.value(5).toString();
    r.materialSlot = q.value(6).toInt();
    r.setTemperature = q.value(7).toDouble();
    r.temperatureUnit = q.value(8).toString();
    r.startTemperature = q.value(9).toDouble();
    r.endTemperature = q.value(10).isNull() ? -1000 : q.value(10).toDouble();
    r.setSeconds = q.value(11).toInt();
    r.segments = q.value(12).toString();
    r.pressedSeconds = q.value(13).isNull() ? -1 : q.value(13).toDouble();
    r.pressure = q.value(14).toInt();
    r.result = q.value(15).toString();
    r.counter = q.value(16).isNull() ? -1 : q.value(16).toInt();
    return r;
}

QVector<CycleRecord> HistoryStore::page(qint64 beforeId, int limit)
{
    QVector<CycleRecord> rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM cycles WHERE id < ? ORDER BY id DESC LIMIT ?")
                      .arg(QLatin1String(kColumns)));
    // Each page continues below the smallest id of the one before. Zero or a negative id starts
    // from the newest row.
    query.addBindValue(beforeId > 0 ? beforeId : std::numeric_limits<qint64>::max());
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            rows << fromQuery(query);
    }
    return rows;
}

CycleRecord HistoryStore::cycle(qint64 id)
{
    QSqlQuery query(m_db);
    query.prepare(
        QStringLiteral("SELECT %1 FROM cycles WHERE id = ?").arg(QLatin1String(kColumns)));
    query.addBindValue(id);
    return query.exec() && query.next() ? fromQuery(query) : CycleRecord();
}

QVector<HistoryStore::Share> HistoryStore::breakdown(const QString &column, qint64 sinceMs, int top)
{
    QVector<Share> shares;
    // The column name is written into the SQL text rather than bound, so only these two names are
    // accepted; any other yields an empty list.
    if (column != QLatin1String("material") && column != QLatin1String("user"))
        return shares;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, count(*) AS n FROM cycles WHERE started_at >= ? AND "
                                 "result = ? GROUP BY %1 ORDER BY n DESC, %1")
                      .arg(column));
    query.addBindValue(sinceMs);
    query.addBindValue(QLatin1String(CycleResult::kCompleted));
    if (!query.exec())
        return shares;
    // The share with an empty name. It is appended only if at least one group fell past top, so a
    // result never ends with a zero share.
    Share other;
    while (query.next()) {
        if (shares.size() < top)
            shares.push_back({query.value(0).toString(), query.value(1).toInt()});
        else
            other.pieces += query.value(1).toInt();
    }
    if (other.pieces > 0)
        shares.push_back(other);
    return shares;
}

QVector<HistoryStore::Day> HistoryStore::days()
{
    QVector<Day> days;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Milliseconds are divided down to seconds and grouped by the panel's local date. sum(result =
    // ?) adds 1 for each completed cycle, which gives the pieces.
    query.prepare(
        QStringLiteral("SELECT date(started_at / 1000, 'unixepoch', 'localtime') AS d, count(*), "
                       "sum(result = ?) FROM cycles GROUP BY d ORDER BY d"));
    query.addBindValue(QLatin1String(CycleResult::kCompleted));
    if (query.exec()) {
        while (query.next())
            days.push_back({QDate::fromString(query.value(0).toString(), Qt::ISODate),
                            query.value(1).toInt(), query.value(2).toInt()});
    }
    return days;
}

int HistoryStore::forEach(const std::function<bool(const CycleRecord &)> &row)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Forward-only means rows are read as they come rather than kept, so half a million rows do
    // not pile up in memory.
    if (!query.exec(QStringLiteral("SELECT %1 FROM cycles ORDER BY id").arg(kColumns)))
        return 0;
    int n = 0;
    while (query.next()) {
        // Counted before the callback, so the row on which it returns false is included in the
        // count.
        ++n;
        if (!row(fromQuery(query)))
            break;
    }
    return n;
}

QVector<CycleRecord> HistoryStore::unacknowledged(qint64 afterId, int limit)
{
    QVector<CycleRecord> rows;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Open cycles are left out until they end. Passing the last id returned as afterId steps
    // through the rest.
    query.prepare(QStringLiteral("SELECT %1 FROM cycles WHERE acknowledged = 0 AND id > ? AND "
                                 "result <> ? ORDER BY id LIMIT ?")
                      .arg(QLatin1String(kColumns)));
    query.addBindValue(afterId);
    query.addBindValue(QLatin1String(CycleResult::kOpen));
    query.addBindValue(limit);
    if (query.exec()) {
        while (query.next())
            rows << fromQuery(query);
    }
    return rows;
}

bool HistoryStore::acknowledge(qint64 id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE cycles SET acknowledged = 1 WHERE id = ?"));
    query.addBindValue(id);
    // An id that matches no row still counts as success.
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    return false;
}
