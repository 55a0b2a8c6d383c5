/*
 * Tests the press's cycle history: HistoryStore, which keeps cycle records in an SQLite file;
 * HistoryExport, which writes CSV files to a USB stick; and the path from a controller on a
 * pseudo-terminal to a recorded row. init() gives each test a fresh TestHome and RecordingBoard,
 * and cleanup() closes the CycleHistory singleton before dropping them. Several tests first build
 * the file themselves with QtSql under their own connection names, making garbage, foreign, newer,
 * damaged or version-1 histories. They then open it with HistoryStore and check what is set aside,
 * kept or marked interrupted. cycleThroughTheLink drives VevOdaraMotion by changing the status
 * line the PtyPeer answers with, then reads the row back through CycleHistory's post() and sync().
 */
#include "baseparameter.h"
#include "controllerlines.h"
#include "cyclehistory.h"
#include "cyclerecorder.h"
#include "historyexport.h"
#include "historystore.h"
#include "inifile.h"
#include "ptypeer.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "testhome.h"
#include "vevodaramotion.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using ControllerDouble::statusLine;

namespace {
// Builds an open cycle, with no end, result or counter. Each call draws a new uid, so records
// never clash on the uid.
CycleRecord cycleAt(qint64 startedMs, const QString &material = "DTF",
                    const QString &user = "Guest")
{
    CycleRecord r;
    r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.startedMs = startedMs;
    r.user = user;
    r.material = material;
    r.setTemperature = 160;
    r.temperatureUnit = "C";
    r.startTemperature = 158.5;
    r.setSeconds = 15;
    r.pressure = 30;
    return r;
}

// Takes its argument by value and returns it ended 15 s after its start, with result completed
// unless another is given and counter 7.
CycleRecord finished(CycleRecord r, const char *result = CycleResult::kCompleted)
{
    r.endedMs = r.startedMs + 15000;
    r.endTemperature = 159;
    r.pressedSeconds = 15;
    r.result = QLatin1String(result);
    r.counter = 7;
    return r;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCycleHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void damagedOrForeignFileIsSetAside_data();
    void damagedOrForeignFileIsSetAside();
    void openCycleBecomesInterrupted();
    void earlierHistoryCountsAsDelivered();
    void keepsWithinBounds();
    void breakdownKeepsTopEightAndRest();

    void exportMatchesReference();
    void exportToFullStickLeavesNothing();
    void exportWithoutStick();

    void cycleThroughTheLink_data();
    void cycleThroughTheLink();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RecordingBoard> m_board;
};

void TestCycleHistory::initTestCase()
{
    // Times in the exported files are local: one zone for every machine the test runs on.
    qputenv("TZ", "UTC");
    ::tzset();
}

void TestCycleHistory::init()
{
    m_home = std::make_unique<TestHome>();
    m_board = std::make_unique<RecordingBoard>();
}

void TestCycleHistory::cleanup()
{
    // The singleton is closed first, while the home that holds its file still exists.
    CycleHistory::get_instance()->close();
    m_board.reset();
    m_home.reset();
}

void TestCycleHistory::damagedOrForeignFileIsSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "garbage";
    QTest::newRow("another program's database") << "foreign";
    QTest::newRow("a newer panel's history") << "newer";
    QTest::newRow("history with a damaged page") << "damaged";
}

void TestCycleHistory::damagedOrForeignFileIsSetAside()
{
    QFETCH(QString, kind);
    // The history file's place in the test home, used by the tests that open the file themselves.
    const QString file = m_home->configDir() + "history.db";
    if (kind == "garbage") {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 5000 bytes with no SQLite header at all.
        f.write(QByteArray(5000, 'x'));
    } else if (kind == "foreign") {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        // A valid SQLite file, but with none of the store's tables or marks.
        QVERIFY(QSqlQuery(db).exec("CREATE TABLE notes (text TEXT)"));
        db.close();
    } else {
        HistoryStore store("prepare");
        QVERIFY(store.open(file));
        // The store's name is also its QtSql connection name, so the 300 inserts can run in one
        // transaction. With 200-character material names the file spans several pages.
        QSqlDatabase::database("prepare").transaction();
        for (int i = 0; i < 300; ++i)
            QVERIFY(store.begin(cycleAt(QDateTime::currentMSecsSinceEpoch(), QString(200, 'm'))));
        QSqlDatabase::database("prepare").commit();
        store.close();
        if (kind == "newer") {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(file);
            QVERIFY(db.open());
            // A schema version above any the store knows.
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version = 99"));
            db.close();
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // With SQLite's default page size of 4096, this overwrites most of the second page,
            // 100 bytes into it.
            QVERIFY(f.seek(4096 + 100));
            f.write(QByteArray(4096, '\xA5'));
        }
    }
    // Each connection is removed only after the QSqlDatabase handles made inside the branches have
    // gone out of scope.
    QSqlDatabase::removeDatabase("foreign");
    QSqlDatabase::removeDatabase("newer");
    // Read before the store opens the file, so the set-aside copy can be compared byte for byte.
    const QByteArray before = readAll(file);

    HistoryStore store("test");
    QVERIFY(store.open(file));
    // setAside() gives the path the file was moved to, or an empty string when the file was
    // accepted.
    QVERIFY(!store.setAside().isEmpty());
    QCOMPARE(readAll(store.setAside()), before); // kept as found, for a service engineer
    QCOMPARE(store.count(), 0);
    // Recording goes on in the new file.
    const CycleRecord r = cycleAt(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(store.begin(r));
    QVERIFY(store.finish(finished(r)));
    store.close();
    // The third open finds the file the second one made: nothing is set aside and the one cycle is
    // there.
    HistoryStore again("again");
    QVERIFY(again.open(file));
    QVERIFY(again.setAside().isEmpty());
    QCOMPARE(again.count(), 1);
}

void TestCycleHistory::openCycleBecomesInterrupted()
{
    const QString file = m_home->configDir() + "history.db";
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const CycleRecord done = cycleAt(now - 60000);
    const CycleRecord open = cycleAt(now);
    {
        HistoryStore store("first");
        QVERIFY(store.open(file));
        QVERIFY(store.begin(done));
        QVERIFY(store.finish(finished(done)));
        QVERIFY(store.begin(open));
    }
    HistoryStore store("second");
    QVERIFY(store.open(file));
    QCOMPARE(store.interruptedAtOpen(), 1);
    // Pages come newest first, so the open cycle, started a minute later, is row 0.
    const QVector<CycleRecord> rows = store.page(0, 10);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).uid, open.uid);
    QCOMPARE(rows.at(0).result, QString("interrupted"));
    // An interrupted cycle has no end time and keeps -1.
    QCOMPARE(rows.at(0).endedMs, -1);
    QCOMPARE(rows.at(1).result, QString("completed"));
    // An interrupted cycle cannot be ended afterwards.
    QVERIFY(!store.finish(finished(open)));
}

// A history from before the panel published its cycles: what it holds is not sent to the shop's
// broker after the update; what is recorded from then on is, until acknowledged.
void TestCycleHistory::earlierHistoryCountsAsDelivered()
{
    const QString file = m_home->configDir() + "history.db";
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The cycles table as a version-1 history had it. With the store's application id and
        // user_version 1, the store takes the file as its own and brings it up to date instead of
        // setting it aside.
        QVERIFY(q.exec("CREATE TABLE cycles (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE, "
                       "started_at INTEGER NOT NULL, ended_at INTEGER, user TEXT NOT NULL "
                       "DEFAULT '', material TEXT NOT NULL DEFAULT '', material_slot INTEGER NOT "
                       "NULL DEFAULT 0, set_temperature REAL, temperature_unit TEXT NOT NULL "
                       "DEFAULT 'C', start_temperature REAL, end_temperature REAL, set_time "
                       "INTEGER, segments TEXT NOT NULL DEFAULT '', pressed_seconds REAL, "
                       "pressure INTEGER, result TEXT NOT NULL, counter INTEGER)"));
        QVERIFY(q.exec(QString("INSERT INTO cycles (uid, started_at, result) VALUES ('old', %1, "
                               "'completed')")
                           .arg(now - 60000)));
        QVERIFY(q.exec(QString("PRAGMA application_id = %1").arg(HistoryStore::kApplicationId)));
        QVERIFY(q.exec("PRAGMA user_version = 1"));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase("v1");
    HistoryStore store("migrated");
    QVERIFY(store.open(file));
    QVERIFY(store.setAside().isEmpty());
    QCOMPARE(store.count(), 1);
    // Rows that were there before the update count as already delivered.
    QVERIFY(store.unacknowledged(0, 10).isEmpty());

    const CycleRecord a = cycleAt(now), b = cycleAt(now + 1), running = cycleAt(now + 2);
    for (const CycleRecord &r : {a, b}) {
        QVERIFY(store.begin(r));
        QVERIFY(store.finish(finished(r)));
    }
    QVERIFY(store.begin(running));
    QVector<CycleRecord> pending = store.unacknowledged(0, 10);
    // Only ended cycles wait for delivery; the running one does not.
    QCOMPARE(pending.size(), 2); // not the running one
    QCOMPARE(pending[0].uid, a.uid);
    // The first argument is an id to list after: after a's id only b is left. Unlike page(), this
    // lists oldest first.
    QCOMPARE(store.unacknowledged(pending[0].id, 10).size(), 1);
    QVERIFY(store.acknowledge(pending[0].id));
    pending = store.unacknowledged(0, 10);
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending[0].uid, b.uid);
}

void TestCycleHistory::keepsWithinBounds()
{
    HistoryStore store("bounds");
    QVERIFY(store.open(m_home->configDir() + "history.db"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A 64-bit day, since 800 days in milliseconds, 6.9 × 10^10, would overflow an int.
    const qint64 day = 24LL * 3600 * 1000;
    // Two cycles beyond two years, then 20 recent ones.
    QVERIFY(store.begin(cycleAt(now - 800 * day)));
    QVERIFY(store.begin(cycleAt(now - 732 * day)));
    QStringList recent;
    for (int i = 0; i < 20; ++i) {
        // Started 20 down to 1 minutes ago, so recent holds the uids oldest first.
        const CycleRecord r = cycleAt(now - (20 - i) * 60000);
        recent << r.uid;
        QVERIFY(store.begin(r));
    }
    // The row bound of 1000 is not reached; only the two old cycles go, by age.
    QCOMPARE(store.prune(now, 1000), 2);
    QCOMPARE(store.count(), 20);
    // The row bound drops the oldest first.
    QCOMPARE(store.prune(now, 15), 5);
    const QVector<CycleRecord> rows = store.page(0, 100);
    QCOMPARE(rows.size(), 15);
    QCOMPARE(rows.first().uid, recent.last());
    // Newest first: recent[19] heads the page and recent[5] ends it.
    QCOMPARE(rows.last().uid, recent.at(5));
    // Paging goes on below the last id seen.
    QCOMPARE(store.page(rows.at(9).id, 100).size(), 5);
}

void TestCycleHistory::breakdownKeepsTopEightAndRest()
{
    HistoryStore store("breakdown");
    QVERIFY(store.open(m_home->configDir() + "history.db"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Material m<i> pressed i + 1 times; one cycle stopped and one from before the period.
    for (int i = 0; i < 10; ++i) {
        for (int n = 0; n <= i; ++n)
            QVERIFY(store.begin(finished(cycleAt(now - 1000, QString("m%1").arg(i)))));
    }
    QVERIFY(store.begin(cycleAt(now - 1000, "m0")));
    // page(0, 1) gives the newest row, the m0 cycle just begun, which is ended by the stop key.
    QVERIFY(store.finish(finished(store.page(0, 1).first(), CycleResult::kOperatorStop)));
    // 40 days back, so it lies before the period that breakdown() is asked for below.
    QVERIFY(store.begin(finished(cycleAt(now - 40LL * 24 * 3600 * 1000, "m0"))));
    // finished() rows are inserted as they are: begin() stores them open. End them all.
    QSqlQuery(QSqlDatabase::database("breakdown"))
        .exec("UPDATE cycles SET result = 'completed' WHERE result = 'open'");

    // The eight materials with most completed pieces, m9 (10) down to m2 (3), come first. A ninth
    // share with an empty name sums the rest: m1's 2 and m0's 1. The stopped cycle and the old m0
    // cycle are not counted.
    const QVector<HistoryStore::Share> shares = store.breakdown("material", now - 10000, 8);
    QCOMPARE(shares.size(), 9);
    QCOMPARE(shares.first().name, QString("m9"));
    QCOMPARE(shares.first().pieces, 10);
    QCOMPARE(shares.at(7).name, QString("m2"));
    QCOMPARE(shares.last().name, QString());
    QCOMPARE(shares.last().pieces, 1 + 2); // m0 and m1
    // Every cycle was pressed by one user, so there is one share.
    QCOMPARE(store.breakdown("user", now - 10000, 8).size(), 1);
    // A field that is not a column name gives nothing, and the table survives, as the count below
    // shows.
    QVERIFY(store.breakdown("uid; DROP TABLE cycles", 0, 8).isEmpty());
    QCOMPARE(store.count(), 57);
}

namespace {
// A small fixed history: a completed cycle, a name that needs quoting, a name a spreadsheet
// would run, and a cycle cut off by a power cut of the panel.
void fillFixedHistory(HistoryStore &store)
{
    // A fixed instant in UTC, so the exported times match the reference files.
    const qint64 t0 = QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC).toMSecsSinceEpoch();
    CycleRecord a = cycleAt(t0, "DTF", "Guest");
    // Fixed uids, since cycleAt() draws random ones and they appear in the export.
    a.uid = "00000000-0000-4000-8000-000000000001";
    a.materialSlot = 1;
    store.begin(a);
    store.finish(finished(a));
    // A comma and quotes that need quoting in the CSV, and a non-ASCII user name.
    CycleRecord b = cycleAt(t0 + 60000, "T-shirt, \"white\"", "王芳");
    b.uid = "00000000-0000-4000-8000-000000000002";
    b.materialSlot = 8;
    b.temperatureUnit = "F";
    b.segments = "10;20";
    b.setSeconds = 10;
    store.begin(b);
    store.finish(finished(b, CycleResult::kOperatorStop));
    // Values beginning with = and @, which a spreadsheet would take for formulas.
    CycleRecord c = cycleAt(t0 + 24 * 3600 * 1000, "=HYPERLINK(\"x\")", "@admin");
    c.uid = "00000000-0000-4000-8000-000000000003";
    c.materialSlot = 9;
    // Left open; the next store to open the file marks it interrupted.
    store.begin(c);
}
} // namespace

void TestCycleHistory::exportMatchesReference()
{
    const QString file = m_home->configDir() + "history.db";
    {
        HistoryStore store("fixed");
        QVERIFY(store.open(file));
        fillFixedHistory(store);
    }
    HistoryStore store("export");
    QVERIFY(store.open(file)); // the open cycle is now interrupted
    // The stick is this folder in the test home; write() gets it, the press name, the export date
    // and a progress callback.
    const QString stick = m_home->file("board/mnt/disk");
    QVERIFY(QDir().mkpath(stick));
    QList<int> progress;
    const HistoryExport::Result result = HistoryExport::write(
        store, stick, "press 1/a", QDate(2026, 3, 5), [&](int p) { progress << p; });
    QCOMPARE(int(result.outcome), int(HistoryExport::Written));
    QCOMPARE(result.cycles, 3);
    QCOMPARE(QFileInfo(result.historyFile).fileName(),
             QString("tavrio-history-press_1_a-2026-03-05.csv"));
    QCOMPARE(QFileInfo(result.dailyFile).fileName(),
             QString("tavrio-daily-press_1_a-2026-03-05.csv"));
    QCOMPARE(readAll(result.historyFile), readAll(QFINDTESTDATA("data/history-reference.csv")));
    QCOMPARE(readAll(result.dailyFile), readAll(QFINDTESTDATA("data/daily-reference.csv")));
    // Hidden files are counted too, so no temporary file may be left beside the two exports.
    QCOMPARE(QDir(stick).entryList(QDir::Files | QDir::Hidden).size(), 2);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last(), 100);
    QCOMPARE(HistoryExport::message(result), QString("已导出3条压制记录到U盘"));
}

void TestCycleHistory::exportToFullStickLeavesNothing()
{
    HistoryStore store("full");
    QVERIFY(store.open(m_home->configDir() + "history.db"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QSqlDatabase::database("full").transaction();
    // 2000 ended cycles in one transaction, so the export is far larger than the stick will take.
    for (int i = 0; i < 2000; ++i) {
        const CycleRecord r = cycleAt(now - i * 1000);
        store.begin(r);
        store.finish(finished(r));
    }
    QSqlDatabase::database("full").commit();
    const QString stick = m_home->file("board/mnt/disk");
    QVERIFY(QDir().mkpath(stick));
    // The stick takes the first 64 KiB of a file and no more: the history fills it halfway.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit = before;
    // Only the soft limit is lowered, so it can be raised back to the earlier value.
    limit.rlim_cur = 64 * 1024;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const HistoryExport::Result result =
        HistoryExport::write(store, stick, "p", QDate::currentDate());
    // Set back right after the export, before any check can return early.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    QCOMPARE(int(result.outcome), int(HistoryExport::StickFull));
    QCOMPARE(result.cycles, 0);
    // A failed export removes what it had written, leaving the stick empty.
    QVERIFY(
        QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(HistoryExport::message(result).contains("U盘空间不足"));
}

void TestCycleHistory::exportWithoutStick()
{
    HistoryStore store("nostick");
    QVERIFY(store.open(m_home->configDir() + "history.db"));
    const QString stick = m_home->file("board/mnt/disk");
    const HistoryExport::Result result =
        HistoryExport::write(store, stick, "p", QDate::currentDate());
    QCOMPARE(int(result.outcome), int(HistoryExport::NoStick));
    // Without the mount folder the export creates nothing.
    QVERIFY(!QFileInfo::exists(stick));
}

// ---- Through the link ---------------------------------------------------------------------

void TestCycleHistory::cycleThroughTheLink_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("result");
    // Each row gives how the cycle ends and the result string recorded for it.
    QTest::newRow("countdown ran out") << "done"
                                       << "completed";
    QTest::newRow("stop key") << "stop"
                              << "operator_stop";
    QTest::newRow("stopped at the press") << "rest"
                                          << "operator_stop";
    QTest::newRow("emergency stop") << "estop"
                                    << "emergency_stop";
    // Alarm codes 1 to 5 are recorded as alarm_E01 to alarm_E05.
    for (int code = 1; code <= 5; ++code)
        QTest::addRow("alarm E0%d", code)
            << QString("alarm %1").arg(code) << QString("alarm_E0%1").arg(code);
    QTest::newRow("controller silent") << "silent"
                                       << "no_answer";
    QTest::newRow("controller lost power") << "restart"
                                           << "power_cut";
}

void TestCycleHistory::cycleThroughTheLink()
{
    QFETCH(QString, ending);
    QFETCH(QString, result);
    PtyPeer peer;
    // Every written line is acknowledged at once, and every status request is answered at once.
    peer.autoAckMs = 0;
    // The panel opens the pseudo-terminal as its serial port.
    qputenv("TAVRIO_SERIAL_PORT", peer.path().toLocal8Bit());
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nDestTemperature", "180");
    para->set_para("m_nDestTimer", "15");
    para->set_para("m_curUserName", "Guest");
    para->set_para("m_strMaterialSelNameIndex", "2");
    para->set_para("m_strMaterialSelName", "MDF");
    // A unit setting of 1 is recorded as "F", as checked below.
    para->set_para("m_nCurTemeratureUnit", "1");
    const QString materialFile = m_home->configDir() + "TechLibrary/MainMaterial/Guest/2.ini";

    auto motion = std::make_unique<VevOdaraMotion>();
    // Zero pauses, so the test does not wait on them.
    motion->m_nStartPauseMs = 0;
    motion->m_nStopPauseMs = 0;
    motion->init();
    // The first status request shows that the panel is polling.
    QTRY_VERIFY(peer.lines.contains("$?"));

    // Waits until the panel has read the current answer twice more.
    const auto polled = [&peer] {
        const int seen = peer.lines.count("$?");
        return QTest::qWaitFor([&] { return peer.lines.count("$?") >= seen + 2; }, 5000);
    };
    // Field 99 carries tenths of a degree, so 1800 is recorded as 180.0 and 1802 as 180.2; field
    // 122 is the counter checked at the end.
    peer.statusAnswer = statusLine({{99, "1795"}, {103, "0"}, {110, "0"}, {122, "5"}});
    QVERIFY(polled());
    peer.statusAnswer = statusLine({{99, "1800"}, {103, "15"}, {110, "1"}, {122, "5"}});
    // The cycle opens when field 110 turns to 1 with the countdown, field 103, at 15.
    QTRY_VERIFY(motion->m_recorder->cycleOpen());
    peer.statusAnswer = statusLine({{99, "1802"}, {103, "9"}, {110, "1"}, {122, "5"}});
    QVERIFY(polled());

    if (ending == "done") {
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "1"}, {110, "1"}, {122, "5"}});
        QVERIFY(polled());
        // Back at rest with the counter stepped from 5 to 6: the countdown ran out.
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "0"}, {110, "0"}, {122, "6"}});
    } else if (ending == "stop") {
        // The stop key, delivered to the motion module as the panel's screen would send it.
        BaseModule::deliver("VevOdaraMotion", "Qml##autostop");
    } else if (ending == "rest") {
        // At rest without the counter stepping: stopped at the press.
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "0"}, {110, "0"}, {122, "5"}});
    } else if (ending == "estop") {
        // Field 110 at 2 is the emergency stop.
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "9"}, {110, "2"}, {122, "5"}});
    } else if (ending.startsWith("alarm")) {
        // The controller goes on pressing under the alarm: still one cycle.
        peer.statusAnswer = statusLine(
            {{99, "1790"}, {103, "8"}, {110, "1"}, {122, "5"}, {130, ending.mid(6).toLatin1()}});
    } else if (ending == "silent") {
        // With no status answer the panel reports silence; answers resume afterwards.
        peer.statusAnswer.clear();
        QSignalSpy silent(QmlSignal::get_instance(), &QmlSignal::update_vevodara_noanswer);
        QVERIFY(silent.wait(5000));
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "5"}, {110, "1"}, {122, "5"}});
    } else if (ending == "restart") {
        // The counter falling to 0 is taken as the controller having lost power.
        peer.statusAnswer = statusLine({{99, "1790"}, {103, "0"}, {110, "0"}, {122, "0"}});
    }
    QTRY_VERIFY(!motion->m_recorder->cycleOpen());
    QVERIFY(polled());
    // Back at rest, then the same again: nothing more is recorded.
    peer.statusAnswer = statusLine({{99, "1790"}, {103, "0"}, {110, "0"}, {122, "6"}});
    QVERIFY(polled());

    CycleHistory *history = CycleHistory::get_instance();
    QVector<CycleRecord> rows;
    history->post([&rows](HistoryStore &s) { rows = s.page(0, 10); });
    // sync() comes before rows is read, so the posted read has run by then.
    history->sync();
    QCOMPARE(rows.size(), 1);
    const CycleRecord &r = rows.first();
    QCOMPARE(r.result, result);
    QCOMPARE(r.user, QString("Guest"));
    QCOMPARE(r.material, QString("MDF"));
    QCOMPARE(r.materialSlot, 2);
    QCOMPARE(r.setTemperature, 180.0);
    QCOMPARE(r.temperatureUnit, QString("F"));
    QCOMPARE(r.startTemperature, 180.0);
    // An alarm, the stop key and silence end the cycle at once, with the last line's reading.
    const bool byLine = QStringList{"done", "rest", "estop", "restart"}.contains(ending);
    QCOMPARE(r.endTemperature, byLine ? 179.0 : 180.2);
    QCOMPARE(r.setSeconds, 15);
    // The pressure comes from Guest's material file for slot 2.
    QCOMPARE(r.pressure, Ini::read(materialFile, "m_nDestPress").toInt());
    // The counter is taken from the last line read: 6 after the countdown, 0 after the power loss,
    // otherwise 5.
    QCOMPARE(r.counter, ending == "done" ? 6 : ending == "restart" ? 0 : 5);
    QVERIFY(r.endedMs >= r.startedMs);
    QVERIFY(r.pressedSeconds > 0);
    QVERIFY(r.pressedSeconds < 30);
    // 36 characters: a UUID written without braces.
    QCOMPARE(r.uid.size(), 36);

    // The motion is destroyed while the pseudo-terminal and the variable still point at each
    // other.
    motion.reset();
    qunsetenv("TAVRIO_SERIAL_PORT");
}

QTEST_GUILESS_MAIN(TestCycleHistory)
#include "tst_cyclehistory.moc"
