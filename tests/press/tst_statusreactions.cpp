/*
 * Tests how StatusReactions reacts to controller status lines, one line at a time, with no port
 * involved. Each line is built with statusLine, parsed by ControllerProtocol::parseStatusLine and
 * passed to apply. A MotionRecorder collects the commands the reactions send, and QSignalSpy
 * objects on the QmlSignal singleton capture what goes to the screens. init gives every test
 * function and data row a fresh home, recorder and StatusReactions, and wires startHoldOff to a
 * counter. The data-driven cases write controller values as space-separated numbers that numbers()
 * turns into lists.
 */
#include "basemodule.h"
#include "baseparameter.h"
#include "controllerlines.h"
#include "qmlsignal.h"
#include "statusreactions.h"
#include "testhome.h"

#include <QtTest>

#include <memory>

using ControllerDouble::statusLine;

namespace {
// Stands in for the process module: records what the reactions send it.
class MotionRecorder : public BaseModule
{
public:
    MotionRecorder() : BaseModule(QStringLiteral("VevOdaraMotion")) {}
    // Keeps every command in arrival order, duplicates included, so a test can compare the whole
    // list at once.
    void handle_cmd(QString cmd) override { commands << cmd; }
    QStringList commands;
};

// Splits on spaces and skips empty pieces, so "11 12" gives {11, 12} and an empty string gives an
// empty list; a piece that is not a number becomes 0 through toInt.
QList<int> numbers(const QString &text)
{
    QList<int> out;
    for (const QString &n : text.split(' ', Qt::SkipEmptyParts))
        out << n.toInt();
    return out;
}
} // namespace

// The reactions to status lines, line by line, without a port.
class TestStatusReactions : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void counting_data();
    void counting();
    void pressure_data();
    void pressure();
    void holdOff_data();
    void holdOff();
    void advancesSegments();
    void emergencyStopAndActivity();

private:
    // The line is trimmed before decoding so that trailing line-end bytes do not reach the parser.
    // A failed QVERIFY here returns only from apply: the failure is recorded, but the calling test
    // keeps running.
    void apply(const QByteArray &line)
    {
        const QString text = QString::fromLatin1(line.trimmed());
        QVector<ControllerProtocol::StatusField> fields;
        QVERIFY(ControllerProtocol::parseStatusLine(text, &fields));
        m_reactions.apply(fields);
    }

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<MotionRecorder> m_motion;
    StatusReactions m_reactions;
    // Counts calls of startHoldOff, which init routes here.
    int m_holdOffsStarted = 0;
};

void TestStatusReactions::init()
{
    m_home = std::make_unique<TestHome>();
    m_motion = std::make_unique<MotionRecorder>();
    // Assigning a fresh object drops the counters and callbacks left by the previous row,
    // including the runIndexChanged lambda that advancesSegments binds to a local list.
    // startHoldOff must be set again afterwards.
    m_reactions = StatusReactions();
    m_holdOffsStarted = 0;
    m_reactions.startHoldOff = [this] {
        ++m_holdOffsStarted;
    };
}

void TestStatusReactions::cleanup()
{
    // The objects are released in the reverse order of init: the recorder first, then the home.
    m_motion.reset();
    m_home.reset();
}

void TestStatusReactions::counting_data()
{
    QTest::addColumn<int>("total");       // the panel's total before
    QTest::addColumn<QString>("counter"); // the controller's counter, line by line
    QTest::addColumn<QString>("counted"); // the totals reported to the process module
    // A value counts only when it is one more than the value before it. For the first line, the
    // value before it is the panel's total. Each counted step adds one to the panel total and
    // sends that total, not the controller's value.
    QTest::newRow("steps of one") << 10 << "11 12"
                                  << "11 12";
    QTest::newRow("the same value again") << 0 << "1 1 1"
                                          << "1";
    // Trace: the total is 1, so 2 counts and is sent as 2. 7 is a jump and is not counted. 8 and 9
    // are steps of one, so the total goes to 3 and then 4.
    QTest::newRow("a jump is shown, not counted; later steps count") << 1 << "2 7 8 9"
                                                                     << "2 3 4";
    QTest::newRow("controller restarts from 0") << 8 << "9 0 1 2"
                                                << "9 10 11";
    // 8 is not 3 + 1, so it is not counted. 9 follows 8 by one, so it counts and the total becomes
    // 4.
    QTest::newRow("first report away from the total") << 3 << "8 9"
                                                      << "4";
    QTest::newRow("a jump back") << 20 << "21 5 6"
                                 << "21 22";
}

void TestStatusReactions::counting()
{
    QFETCH(int, total);
    QFETCH(QString, counter);
    QFETCH(QString, counted);
    // The panel total is seeded directly through the member, in place of a previous run.
    m_reactions.m_nProductionCount = total;
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::update_vevodara_workcount);
    for (int value : numbers(counter))
        apply(statusLine({{122, QByteArray::number(value)}}));
    QStringList expected;
    for (int n : numbers(counted))
        expected << "VevOdaraSerial##UpdateProductionData##" + QString::number(n);
    QCOMPARE(m_motion->commands, expected);
    // Every received value is shown, counted or not, and the last one shown is the controller's
    // latest value.
    QCOMPARE(shown.count(), numbers(counter).size()); // every value is shown
    QCOMPARE(shown.last().at(0).toInt(), numbers(counter).last());
    // The total grows by exactly the number of counted steps.
    QCOMPARE(m_reactions.m_nProductionCount, total + expected.size());
}

void TestStatusReactions::pressure_data()
{
    QTest::addColumn<QByteArray>("reading");
    QTest::addColumn<double>("kilograms");
    QTest::addColumn<bool>("alarm");
    // (8430002 - 8407686) * 0.000113392 + 0.05 = 2.58
    QTest::newRow("80A1B2") << QByteArray("80A1B2") << 3.0 << false;
    QTest::newRow("lower-case digits") << QByteArray("80a1b2") << 3.0 << false;
    // By the same formula, 8399999 gives about -0.82 and is shown as -1. It raises alarm 4, while
    // 8400000 shows the same weight without the alarm.
    QTest::newRow("802C7F is 8399999") << QByteArray("802C7F") << -1.0 << true;
    QTest::newRow("802C80 is 8400000") << QByteArray("802C80") << -1.0 << false;
    // By the formula, 0 gives about -953.31, shown as -953, together with the alarm.
    QTest::newRow("ZZ reads 0") << QByteArray("ZZ") << -953.0 << true;
}

void TestStatusReactions::pressure()
{
    QFETCH(QByteArray, reading);
    QFETCH(double, kilograms);
    QFETCH(bool, alarm);
    QSignalSpy press(QmlSignal::get_instance(), &QmlSignal::update_vevodara_press);
    QSignalSpy error(QmlSignal::get_instance(), &QmlSignal::update_vevodara_ErrorMsg);
    apply(statusLine({{105, reading}}));
    QCOMPARE(press.count(), 1);
    QCOMPARE(press.at(0).at(0).toDouble(), kilograms);
    // contains({4}) is true when any emission of the error signal carried the single argument 4.
    QCOMPARE(error.contains({4}), alarm);
}

void TestStatusReactions::holdOff_data()
{
    // Steps: "R:HEX" is a status line with countdown R and gauge reading HEX; "T" is one tick of
    // the 500 ms hold-off timer. 80A1B2 weighs 3 kg, ZZ reads 0 (a broken gauge, -953 kg).
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("weights"); // the weights shown, in order
    QTest::addColumn<int>("holdOffs");
    QTest::newRow("idle: every line reads the gauge") << "0:80A1B2 0:80A1B2 0:ZZ"
                                                      << "3 3 -953" << 0;
    // 5:80A1B2 shows 3. The drop to countdown 0 starts the hold-off, so the ZZ line is not shown.
    // After three ticks the next ZZ is still ignored. After the fourth tick the last line is shown
    // again.
    QTest::newRow("end of a cycle: gauge ignored until the fourth tick")
        << "5:80A1B2 0:ZZ T T T 0:ZZ T 0:80A1B2"
        << "3 3" << 1;
    QTest::newRow("a stop during the countdown ends the cycle too") << "12:80A1B2 0:ZZ"
                                                                    << "3" << 1;
    // The idle lines between ticks neither restart the hold-off nor reset its tick count, so the
    // gauge comes back after the fourth tick in total.
    QTest::newRow("idle lines during a hold-off do not restart it")
        << "1:80A1B2 0:ZZ T 0:ZZ T 0:ZZ T T 0:80A1B2"
        << "3 3" << 1;
}

void TestStatusReactions::holdOff()
{
    QFETCH(QString, steps);
    QFETCH(QString, weights);
    QFETCH(int, holdOffs);
    QSignalSpy press(QmlSignal::get_instance(), &QmlSignal::update_vevodara_press);
    // Steps are separated by single spaces, so splitting without skipping empty parts is enough
    // here.
    for (const QString &step : steps.split(' ')) {
        if (step == "T") {
            m_reactions.holdOffTick();
            continue;
        }
        const QStringList parts = step.split(':');
        // Field 103 carries the countdown and field 105 the gauge reading.
        apply(statusLine({{103, parts.at(0).toLatin1()}, {105, parts.at(1).toLatin1()}}));
    }
    QList<int> shown;
    // qAsConst keeps the loop from detaching the spy's list.
    for (const QList<QVariant> &args : qAsConst(press))
        shown << args.at(0).toInt();
    QCOMPARE(shown, numbers(weights));
    QCOMPARE(m_holdOffsStarted, holdOffs);
}

void TestStatusReactions::advancesSegments()
{
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nUseSeparateCounter", "1");
    para->set_para("m_nSegmentCount", "3");
    para->set_para("m_nDestTimer1", "10");
    para->set_para("m_nDestTimer2", "20");
    para->set_para("m_nDestTimer3", "30");
    QList<int> index;
    // The lambda captures a local by reference. This is only sound because init replaces
    // m_reactions before any later test can fire it.
    m_reactions.runIndexChanged = [&index](int i) {
        index << i;
    };
    // After a jump of the controller's counter the segments still advance with each piece.
    for (int piece : {1, 2, 7, 8, 9}) {
        apply(statusLine({{110, "1"}, {122, QByteArray::number(piece)}})); // still pressing
        apply(statusLine({{110, "0"}, {122, QByteArray::number(piece)}})); // back to idle
        apply(statusLine({{110, "0"}, {122, QByteArray::number(piece)}})); // no second step
    }
    // Five pieces give four index changes, the same as the four steps of one among 1, 2, 7, 8 and
    // 9 under the counting rule. The index wraps at the segment count of 3: 1, 2, 0, 1.
    QCOMPARE(index, QList<int>({1, 2, 0, 1}));
    QCOMPARE(para->try_get_para("m_nCurCountIndex", ""), QString("1"));
    // Each change sends the timer of the new segment, m_nDestTimer with the index plus one: 20,
    // 30, 10 and 20.
    QCOMPARE(
        m_motion->commands.filter("set_DestTimer"),
        QStringList({"VevOdaraSerial##set_DestTimer##20", "VevOdaraSerial##set_DestTimer##30",
                     "VevOdaraSerial##set_DestTimer##10", "VevOdaraSerial##set_DestTimer##20"}));
}

void TestStatusReactions::emergencyStopAndActivity()
{
    QSignalSpy form(QmlSignal::get_instance(), &QmlSignal::update_vevodara_EmergencyForm);
    QSignalSpy work(QmlSignal::get_instance(), &QmlSignal::update_vevodara_workui);
    QSignalSpy error(QmlSignal::get_instance(), &QmlSignal::update_vevodara_ErrorMsg);
    // A state of 2 in field 110 together with 130 = 3 must open the emergency form, show the work
    // view, report error 3 and send one reset command.
    apply(statusLine({{110, "2"}, {130, "3"}}));
    QCOMPARE(form.last().at(0).toBool(), true);
    QCOMPARE(work.last().at(0).toBool(), true);
    QCOMPARE(error.last().at(0).toInt(), 3);
    // Only one command is expected, since this line carries no counter field and so no production
    // update.
    QCOMPARE(m_motion->commands, QStringList{"VevOdaraSerial##ResetE05Count"});
    // Going back to state 0 clears both the emergency form and the work view.
    apply(statusLine({{110, "0"}}));
    QCOMPARE(form.last().at(0).toBool(), false);
    QCOMPARE(work.last().at(0).toBool(), false);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStatusReactions)
#include "tst_statusreactions.moc"
