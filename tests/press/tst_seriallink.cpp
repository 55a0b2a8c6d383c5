#include "baseparameter.h"
#include "controllerlines.h"
#include "controllerprotocol.h"
#include "ptypeer.h"
#include "qmlsignal.h"
#include "testhome.h"
#include "vevodaraserial.h"

#include <QtTest>

#include <memory>

using ControllerDouble::statusLine;

namespace {
// "<category> <message>" of every line logged while installed.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_messages << QString::fromLatin1(context.category) + ' ' + message;
}

// Stands in for the process module: records what the link sends it.
class MotionRecorder : public BaseModule
{
public:
    MotionRecorder() : BaseModule(QStringLiteral("VevOdaraMotion")) {}
    void handle_cmd(QString cmd) override { commands << cmd; }
    QStringList commands;
};

QStringList framed(const QStringList &bodies)
{
    QStringList lines;
    for (const QString &b : bodies)
        lines << ControllerProtocol::frame(b);
    return lines;
}

QList<QByteArray> collapseRepeats(const QList<QByteArray> &lines)
{
    QList<QByteArray> out;
    for (const QByteArray &l : lines) {
        if (out.isEmpty() || out.last() != l)
            out << l;
    }
    return out;
}
} // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The queue on a real pseudo-terminal.
    void sendsBatchLineByLineThenPolls();
    void lateAcknowledgementsLoseNoLine_data();
    void lateAcknowledgementsLoseNoLine();
    void unacknowledgedLineDoesNotStopThePoll();
    void silenceIsShownUntilTheNextStatusLine();
    void hangUpClosesAndReopens();
    void stalledPortIsALinkFault();
    void closedPortWritesNothing();
    void openFailsOnMissingDevice();
    void traceIsOffUntilALoggingRuleTurnsItOn();

    // What the controller reports, through the port.
    void countsAfterJumpAndRestart();
    void readsTheGaugeAtRest();
    void keepsUpWithABurstOfNoise();

    // The receive handler.
    void acknowledgementOncePerChunk();
    void splitAcknowledgementCountsOnce_data();
    void splitAcknowledgementCountsOnce();
    void statusLines_data();
    void statusLines();
    void accumulatorStaysBounded();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<MotionRecorder> m_motion;
    std::unique_ptr<VevOdaraSerial> m_link;
    std::unique_ptr<PtyPeer> m_peer;

    void openOnPeer();
    // A fresh link polls: what it receives is status.
    void poll(const QByteArray &chunk) { m_link->handleReceived(QString::fromLatin1(chunk)); }
    // Everything queued has gone out and the link polls.
    bool drained() const { return !m_link->isWriting() && m_link->sendQueue().size() == 0; }
};

void TestSerialLink::init()
{
    m_home = std::make_unique<TestHome>();
    m_motion = std::make_unique<MotionRecorder>();
    m_link = std::make_unique<VevOdaraSerial>();
    m_link->init();
}

void TestSerialLink::cleanup()
{
    m_link.reset();
    m_peer.reset();
    m_motion.reset();
    m_home.reset();
    qunsetenv("TAVRIO_SERIAL_PORT");
}

void TestSerialLink::openOnPeer()
{
    m_peer = std::make_unique<PtyPeer>();
    QVERIFY(m_peer->isOpen());
    qputenv("TAVRIO_SERIAL_PORT", m_peer->path().toLocal8Bit());
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    QCOMPARE(m_link->OpenSerial(), 0);
    QCOMPARE(state.last().at(0).toInt(), 1);
    QCOMPARE(m_link->try_get_ini_para("m_nSerialisOpen", ""), QString("1"));
}

void TestSerialLink::traceIsOffUntilALoggingRuleTurnsItOn()
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    const auto trace = [] {
        return g_messages.filter(QRegularExpression(QStringLiteral("^tavrio\\.serial (tx|rx) ")));
    };
    openOnPeer();
    m_peer->statusAnswer = statusLine({{99, "250"}});
    m_link->enqueue({});
    m_link->StartSetTimer(); // empty batch: straight to polling
    // The trace line of a write is logged before the bytes leave: polls that reached the peer
    // would have left their lines by now.
    QTRY_VERIFY(m_peer->count("$?") >= 2);
    QVERIFY2(trace().isEmpty(), qPrintable(trace().join('\n')));

    QLoggingCategory::setFilterRules(QStringLiteral("tavrio.serial.debug=true"));
    QTRY_VERIFY(trace().contains(QStringLiteral("tavrio.serial tx $?")));
    // What is read is traced as it comes, in whatever chunks the line delivers it.
    QTRY_VERIFY(!trace().filter(QStringLiteral("tavrio.serial rx ")).isEmpty());
}

void TestSerialLink::sendsBatchLineByLineThenPolls()
{
    openOnPeer();
    m_link->enqueue(framed({"$100=1800", "$102=15", "M190"}));
    m_link->StartSetTimer();

    // Unacknowledged, the first line goes again every tick, and nothing after it.
    QTRY_VERIFY(m_peer->count("$100=1800*33") >= 2);
    QCOMPARE(m_peer->count("$102=15*46"), 0);
    // From now on the controller answers every copy it receives, and the status.
    m_peer->autoAckMs = 0;
    m_peer->statusAnswer = statusLine({{99, "250"}});
    for (int i = m_peer->count("$100=1800*33"); i > 0; --i)
        m_peer->write("ik\n");

    // Drained: counters reset and the poll follows the last line.
    QTRY_VERIFY_WITH_TIMEOUT(drained(), 20000);
    const QList<QByteArray> expected = {"$100=1800*33", "$102=15*46", "M190*117"};
    QCOMPARE(collapseRepeats(m_peer->writes()), expected);
    QTRY_VERIFY(m_peer->lines.lastIndexOf("$?") > m_peer->lines.lastIndexOf("M190*117"));
    QCOMPARE(m_link->sendQueue().nextIndex(), 0);
}

void TestSerialLink::lateAcknowledgementsLoseNoLine()
{
    QFETCH(int, ackDelayMs);
    openOnPeer();
    m_peer->autoAckMs = ackDelayMs; // slower than the 100 ms resend: copies pile up
    m_peer->statusAnswer = statusLine({{99, "250"}});
    const QStringList bodies = {"$100=1600", "$102=20", "$106=0", "$107=20", "$108=5", "M190"};
    // The late answer to a resent copy of one line must not pass for the next line's: each line
    // may be sent on only once the controller has acknowledged the one before.
    QStringList violations;
    QByteArray previous;
    connect(m_peer.get(), &PtyPeer::lineReceived, this, [&](const QByteArray &line) {
        if (line == "$?" || line == previous)
            return;
        if (!previous.isEmpty() && !m_peer->acknowledged.contains(previous))
            violations << QString::fromLatin1(line + " before an answer to " + previous);
        previous = line;
    });
    m_link->enqueue(framed(bodies));
    m_link->StartSetTimer();
    QTRY_VERIFY_WITH_TIMEOUT(drained(), 30000);
    QList<QByteArray> expected;
    for (const QString &line : framed(bodies))
        expected << line.trimmed().toLatin1();
    // A line may arrive more than once in a row, but all arrive, in order.
    QCOMPARE(collapseRepeats(m_peer->writes()), expected);
    QCOMPARE(violations, QStringList());
}

void TestSerialLink::lateAcknowledgementsLoseNoLine_data()
{
    QTest::addColumn<int>("ackDelayMs");
    QTest::newRow("150 ms") << 150;
    QTest::newRow("a second") << 1000;
}

void TestSerialLink::unacknowledgedLineDoesNotStopThePoll()
{
    openOnPeer();
    m_peer->statusAnswer = statusLine({{99, "1795"}, {110, "2"}});
    QSignalSpy act(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature);
    QSignalSpy estop(QmlSignal::get_instance(), &QmlSignal::update_vevodara_EmergencyForm);
    m_link->enqueue(framed({"$100=1800", "M190"}));
    m_link->StartSetTimer();

    // The controller answers the status but never the line: the safety information keeps
    // coming, and the line keeps being offered between status lines.
    QTRY_VERIFY_WITH_TIMEOUT(act.count() >= 3, 20000);
    QVERIFY(estop.contains({true}));
    const int copies = m_peer->count("$100=1800*33");
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->count("$100=1800*33") > copies, 10000);
    QCOMPARE(m_peer->count("M190*117"), 0);

    // It answers again: the batch completes in order and the poll takes over.
    m_peer->autoAckMs = 0;
    QTRY_VERIFY_WITH_TIMEOUT(drained(), 10000);
    QCOMPARE(collapseRepeats(m_peer->writes()), QList<QByteArray>({"$100=1800*33", "M190*117"}));
}

void TestSerialLink::silenceIsShownUntilTheNextStatusLine()
{
    QSignalSpy silent(QmlSignal::get_instance(), &QmlSignal::update_vevodara_noanswer);
    openOnPeer();
    m_link->enqueue({});
    m_link->StartSetTimer(); // empty batch: straight to polling a controller that says nothing
    QTRY_VERIFY_WITH_TIMEOUT(!silent.isEmpty(), 10000);
    QCOMPARE(silent.takeFirst(), QVariantList{true});
    QVERIFY(m_link->notAnswering());

    m_peer->statusAnswer = statusLine({{99, "250"}});
    QTRY_VERIFY_WITH_TIMEOUT(!silent.isEmpty(), 10000);
    QCOMPARE(silent.takeFirst(), QVariantList{false});
    QVERIFY(!m_link->notAnswering());
}

void TestSerialLink::hangUpClosesAndReopens()
{
    openOnPeer();
    m_peer->statusAnswer = statusLine({{99, "250"}});
    m_link->enqueue({});
    m_link->StartSetTimer(); // empty batch: straight to polling
    QTRY_VERIFY(m_peer->lines.contains("$?"));

    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    m_peer->hangUp();
    QTRY_VERIFY(!state.isEmpty());
    QCOMPARE(state.last().at(0).toInt(), 0);
    QVERIFY(!m_link->isOpen());
    QTRY_COMPARE(m_link->try_get_ini_para("m_nSerialisOpen", ""), QString("0"));
    QTest::qWait(300); // the poll keeps ticking on the closed port without harm

    // A new device: opening again works and the poll resumes on it.
    openOnPeer();
    QTRY_VERIFY(m_peer->lines.contains("$?"));
}

void TestSerialLink::stalledPortIsALinkFault()
{
    openOnPeer();
    m_link->enqueue({});
    m_link->StartSetTimer();
    QTRY_VERIFY(m_peer->lines.contains("$?"));

    // The controller stops taking bytes; a megabyte waits for the line. Nothing may block the
    // thread that also feeds the board's watchdog.
    m_peer->setReading(false);
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    QElapsedTimer clock;
    clock.start();
    m_link->DataSend(QString(1 << 20, QLatin1Char('x')));
    // A write that waited for a line nobody reads would not come back at all; the bound only
    // has to tell that apart, on however busy a machine.
    QVERIFY2(clock.elapsed() < 14000, qPrintable(QString::number(clock.elapsed())));

    // The port does not drain: closed and shown as disconnected, then opened again by itself.
    QTRY_VERIFY_WITH_TIMEOUT(state.contains({0}), 20000);
    QCOMPARE(m_link->try_get_ini_para("m_nSerialisOpen", ""), QString("0"));
    m_peer->lines.clear();
    m_peer->setReading(true);
    QTRY_VERIFY_WITH_TIMEOUT(state.contains({1}), 20000);
    QVERIFY(m_link->isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->lines.contains("$?"), 10000);
}

void TestSerialLink::countsAfterJumpAndRestart()
{
    openOnPeer();
    m_link->setProductionCount(0);
    m_link->enqueue({});
    m_link->StartSetTimer();
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::update_vevodara_workcount);
    // The controller's counter: a piece, a jump of 5, two pieces, a restart, two pieces.
    for (int value : {1, 6, 7, 8, 0, 1, 2}) {
        m_peer->statusAnswer = statusLine({{122, QByteArray::number(value)}});
        QTRY_VERIFY(!shown.isEmpty() && shown.last().at(0).toInt() == value);
    }
    QCOMPARE(m_motion->commands.filter("UpdateProductionData"),
             QStringList({"VevOdaraSerial##UpdateProductionData##1",
                          "VevOdaraSerial##UpdateProductionData##2",
                          "VevOdaraSerial##UpdateProductionData##3",
                          "VevOdaraSerial##UpdateProductionData##4",
                          "VevOdaraSerial##UpdateProductionData##5"}));
    QCOMPARE(m_link->status().m_nProductionCount, 5);
}

void TestSerialLink::readsTheGaugeAtRest()
{
    openOnPeer();
    // Idle: the countdown reads 0 in every line; about 20 kg lie on the platen.
    m_peer->statusAnswer = statusLine({{103, "0"}, {105, "82FB7E"}, {110, "0"}});
    QSignalSpy press(QmlSignal::get_instance(), &QmlSignal::update_vevodara_press);
    m_link->enqueue({});
    m_link->StartSetTimer();
    QTRY_VERIFY_WITH_TIMEOUT(press.count() >= 3, 10000);
    QCOMPARE(m_link->pressReading(), qint64(0x82FB7E));
    QCOMPARE(press.last().at(0).toDouble(), 20.0); // 176376 counts × 0.000113392 + 0.05 = 20.05
}

void TestSerialLink::keepsUpWithABurstOfNoise()
{
    openOnPeer();
    m_link->enqueue({});
    m_link->StartSetTimer();
    QTRY_VERIFY(m_peer->lines.contains("$?"));
    QSignalSpy act(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature);
    // A megabyte of line noise, then the controller's answer: decoding must keep pace with the
    // line (at 115200 baud a megabyte takes 91 s; reading 300 bytes per 30 ms took 121 s).
    QByteArray noise;
    noise.reserve(1 << 20);
    for (int i = 0; noise.size() < (1 << 20); ++i)
        noise += (i % 7 == 0) ? '\n' : char('!' + i % 90);
    m_peer->write(noise + '\n' + statusLine({{99, "1234"}}));
    QTRY_VERIFY_WITH_TIMEOUT(act.contains({1234.0}), 60000);
}

void TestSerialLink::closedPortWritesNothing()
{
    QElapsedTimer clock;
    clock.start();
    m_link->DataSend("M190*117\n");
    QVERIFY(clock.elapsed() < 100);
    // Never opened: no send timer, so a batch stays queued.
    m_link->enqueue(framed({"M190"}));
    m_link->StartSetTimer();
    QCOMPARE(m_link->sendQueue().size(), 1);
}

void TestSerialLink::openFailsOnMissingDevice()
{
    m_link->set_ini_para("m_sPortName", "COM1");
    qputenv("TAVRIO_SERIAL_PORT", m_home->file("no-such-tty").toLocal8Bit());
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    QCOMPARE(m_link->OpenSerial(), -1);
    QCOMPARE(state.last().at(0).toInt(), 0);
    QCOMPARE(m_link->try_get_ini_para("m_nSerialisOpen", ""), QString("0"));
    QCOMPARE(m_link->try_get_ini_para("m_nCardConnectStd", ""), QString("0"));
    QCOMPARE(m_link->try_get_ini_para("m_sPortName", ""), QString("COM1"));

    // Off the panel the board's own device is a path in the home, never the machine's port.
    qunsetenv("TAVRIO_SERIAL_PORT");
    QVERIFY(VevOdaraSerial::portName().startsWith(m_home->path()));
    QCOMPARE(m_link->OpenSerial(), -1);
}

void TestSerialLink::acknowledgementOncePerChunk()
{
    const SendQueue &queue = m_link->sendQueue();
    m_link->enqueue(framed({"M190", "M200"}));
    m_link->SetTimer_update(); // the port is closed: nothing is written, M190 is on the wire
    m_link->handleReceived("ik\r\nik\n");
    QCOMPARE(queue.acknowledgedLines(), 1);
    QVERIFY(!queue.awaitingAck());
    QCOMPARE(m_link->pendingReceiveChars(), 0);
    // The second answer in the chunk was owed to no copy: it does not pay for M200 ahead.
    m_link->SetTimer_update();
    QCOMPARE(queue.current(), QString("M200*127\n"));
    m_link->handleReceived("$99=1800##garbage\n"); // anything else is discarded
    QVERIFY(queue.awaitingAck());
    QCOMPARE(m_link->pendingReceiveChars(), 0);
}

void TestSerialLink::splitAcknowledgementCountsOnce_data()
{
    QTest::addColumn<int>("splitMs");
    QTest::newRow("second half before the next tick") << 60;
    // Late: the first line is resent meanwhile, which is what a real time-out costs.
    QTest::newRow("second half after two ticks") << 250;
}

void TestSerialLink::splitAcknowledgementCountsOnce()
{
    QFETCH(int, splitMs);
    openOnPeer();
    m_peer->statusAnswer = statusLine({{99, "250"}});
    // The controller answers every copy in order; its first answer comes in two pieces, and the
    // answers to copies received meanwhile follow it.
    bool split = false;
    bool holding = false;
    int held = 0;
    connect(m_peer.get(), &PtyPeer::lineReceived, this, [&](const QByteArray &line) {
        if (ControllerDouble::isStatusRequest(line))
            return;
        if (holding) {
            ++held;
        } else if (!split) {
            split = holding = true;
            m_peer->write("i");
            QTimer::singleShot(splitMs, m_peer.get(), [&] {
                QByteArray rest = "k\n";
                for (; held > 0; --held)
                    rest += ControllerDouble::kAcknowledgement;
                m_peer->write(rest);
                holding = false;
            });
        } else {
            m_peer->write(ControllerDouble::kAcknowledgement);
        }
    });
    const QStringList bodies = {"$100=1600", "$102=20", "$106=0", "$107=20", "$108=5",
                                "$111=1",    "$109=1",  "$122=0", "M190"};
    m_link->enqueue(framed(bodies));
    m_link->StartSetTimer();
    QTRY_VERIFY_WITH_TIMEOUT(drained(), 20000);
    const QList<QByteArray> written = m_peer->writes();
    const QByteArray first = ControllerProtocol::frame("$100=1600").trimmed().toLatin1();
    // Every later line goes in order, and once: a split answer that was not counted would leave
    // the count one behind for the rest of the batch and send each of them twice. (A busy
    // machine may read an answer after the next tick now and then: one line sent twice.)
    const QList<QByteArray> later = written.mid(written.lastIndexOf(first) + 1);
    QList<QByteArray> rest;
    for (const QString &line : framed(bodies.mid(1)))
        rest << line.trimmed().toLatin1();
    QCOMPARE(collapseRepeats(later), rest);
    QVERIFY2(later.size() - rest.size() <= 2, qPrintable(QString::number(later.size())));
}

void TestSerialLink::statusLines_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QVariantList>("temperatures");
    QTest::newRow("one line") << statusLine({{99, "1795"}, {120, "251"}}) << QVariantList{1795.0};
    QTest::newRow("two lines in one chunk: only the second")
        << statusLine({{99, "1700"}}) + statusLine({{99, "1795"}}) << QVariantList{1795.0};
    QTest::newRow("12 fields") << statusLine({{99, "1795"}}, 12) << QVariantList{};
    QTest::newRow("14 fields") << statusLine({{99, "1795"}}, 14) << QVariantList{};
    QTest::newRow("error 0 before the temperature")
        << statusLine({{98, "0"}, {99, "1795"}}).replace("$98=0##$99", "$130=0##$99")
        << QVariantList{};
    QTest::newRow("fraction reaches the screen")
        << statusLine({{99, "1795.5"}}) << QVariantList{1795.5};
    QTest::newRow("no line feed yet") << statusLine({{99, "1795"}}).chopped(1) << QVariantList{};
}

void TestSerialLink::statusLines()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QVariantList, temperatures);
    QSignalSpy act(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature);
    poll(chunk);
    QVariantList got;
    for (const QList<QVariant> &args : qAsConst(act))
        got << args.at(0);
    QCOMPARE(got, temperatures);
}

void TestSerialLink::accumulatorStaysBounded()
{
    QSignalSpy act(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature);
    const QByteArray noise(300, 'x');
    for (int i = 0; i < 100; ++i) {
        poll(noise);
        QVERIFY(m_link->pendingReceiveChars() <= VevOdaraSerial::kMaxReceiveChars);
    }
    QVERIFY(m_link->droppedPartials() > 0);
    // Decoding resumes with the next complete line.
    poll("tail of the noise\n" + statusLine({{99, "1800"}}));
    QCOMPARE(act.count(), 1);
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
