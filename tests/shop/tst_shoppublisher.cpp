/*
 * Tests ShopPublisher against a local TestBroker, a TestSubscriber that records the messages of
 * each topic, and servers that misbehave. The cases cover topic naming, the JSON built from
 * ShopState and CycleRecord, the availability topic, how state updates are thinned out and
 * retained, and the forwarding of cycles recorded in CycleHistory across a broker outage and a
 * panel restart. They also check that a connection that never succeeds neither blocks the caller
 * nor floods it with signals. The executable doubles as the child process for the availability
 * test: main hands "--child PORT PRESS" to runChild.
 */
#include "cyclehistory.h"
#include "historystore.h"
#include "shoppublisher.h"
#include "targetprogram.h"
#include "testbroker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
// A bound for things that travel over the network. The QTRY_ macros return as soon as their
// condition holds, so the bound only costs time when a test fails.
constexpr int kWaitMs = 30000;

ShopSettings settingsFor(int port, const QString &press = QStringLiteral("P1"))
{
    ShopSettings s;
    s.enabled = true;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.press = press;
    s.keepAliveSec = 5;
    // A short connect timeout; with it, unanswered expects several restarts within its two
    // seconds.
    s.connectTimeoutMs = 400;
    return s;
}

QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// The uid is random, so every call makes a distinct record. The material is not ASCII, so the JSON
// tests also check that text survives the round trip.
CycleRecord endedCycle(qint64 startedMs)
{
    CycleRecord r;
    r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.startedMs = startedMs;
    r.user = QStringLiteral("Anna");
    r.material = QStringLiteral("T恤");
    r.setTemperature = 160;
    r.temperatureUnit = QStringLiteral("C");
    r.startTemperature = 158.5;
    r.setSeconds = 15;
    r.pressure = 3;
    r.endedMs = startedMs + 15000;
    r.endTemperature = 159;
    r.pressedSeconds = 15;
    r.result = QLatin1String(CycleResult::kCompleted);
    r.counter = 7;
    return r;
}

// Records one ended cycle in the history as the recorder does: begun, then finished.
QString recordCycle(CycleHistory *history, qint64 startedMs)
{
    const CycleRecord r = endedCycle(startedMs);
    history->begin(r);
    history->finish(r);
    return r.uid;
}

// Keeps the messages' order. A message that is not a JSON object gives an empty id.
QStringList ids(const QList<QByteArray> &messages)
{
    QStringList list;
    for (const QByteArray &m : messages)
        list << json(m).value("id").toString();
    return list;
}

// Accepts connections and answers whatever it is sent with reply.
class Liar : public QTcpServer
{
public:
    explicit Liar(const QByteArray &reply) : m_reply(reply)
    {
        // Port 0 lets the system choose a free port, which callers read back with serverPort.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // The loop drains every pending connection, since a single newConnection signal can
            // stand for several.
            while (QTcpSocket *s = nextPendingConnection()) {
                // Using the socket as the context object ties the lambda's lifetime to the socket.
                // Incoming data is discarded, and an empty reply makes the server accept and stay
                // silent.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    if (!m_reply.isEmpty())
                        s->write(m_reply);
                });
            }
        });
    }

private:
    QByteArray m_reply;
};

// The child run by availability(): a panel that connects and is then killed.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ShopPublisher publisher;
    // Prints "connected" so the parent can wait on the child's output before killing it.
    QObject::connect(&publisher, &ShopPublisher::connectedChanged, [](bool connected) {
        if (connected) {
            fputs("connected\n", stdout);
            fflush(stdout);
        }
    });
    // argv[2] is the broker port and argv[3] the press name, as availabilityAndState passes them.
    publisher.configure(settingsFor(QByteArray(argv[2]).toInt(), QString::fromUtf8(argv[3])));
    return app.exec();
}
} // namespace

class TestShopPublisher : public QObject
{
    Q_OBJECT
private slots:
    void topicNames_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("topic");
        // Per the rows, '/', '+', '#' and control characters become '_'. The ends are trimmed and
        // inner spaces kept. An empty name becomes "press", a long one is cut to 64 characters,
        // and other scripts pass through unchanged.
        QTest::newRow("plain") << "P1"
                               << "P1";
        QTest::newRow("wildcards and levels") << "a/b+c#d"
                                              << "a_b_c_d";
        QTest::newRow("control characters") << QString("x\ny\tz") << "x_y_z";
        QTest::newRow("spaces kept, ends trimmed") << " Press 2 "
                                                   << "Press 2";
        QTest::newRow("empty") << ""
                               << "press";
        QTest::newRow("Chinese") << QString("压机一号") << QString("压机一号");
        QTest::newRow("long") << QString(100, 'x') << QString(64, 'x');
    }
    void topicNames()
    {
        QFETCH(QString, press);
        QFETCH(QString, topic);
        QCOMPARE(ShopPublisher::topicName(press), topic);
    }

    void messageContents()
    {
        ShopState s;
        s.state = "alarm";
        s.alarm = "E03";
        s.temperature = 148.46;
        s.setTemperature = 150;
        s.fahrenheit = true;
        s.countdown = 12;
        s.lastAlarm = "E03";
        s.lastAlarmAt = 1700000000123;
        // The press name goes through the same cleaning as topics ("a/b" becomes "a_b"), and ts is
        // the time passed in, not the clock.
        QJsonObject o = json(ShopPublisher::stateJson(s, "a/b", 1700000000999));
        QCOMPARE(o.value("press").toString(), QString("a_b"));
        QCOMPARE(o.value("ts").toDouble(), 1700000000999.0);
        QCOMPARE(o.value("unit").toString(), QString("F"));
        // In Fahrenheit, 148.46 * 9 / 5 + 32 = 299.228, shown as 299.2; likewise 150 becomes 302.
        QCOMPARE(o.value("temperature").toDouble(), 299.2); // 148.46 °C, to a tenth
        QCOMPARE(o.value("setTemperature").toDouble(), 302.0);
        QCOMPARE(o.value("lastAlarm").toObject().value("at").toDouble(), 1700000000123.0);
        s.lastAlarm.clear();
        // With no last alarm the field is JSON null rather than an empty object.
        QVERIFY(json(ShopPublisher::stateJson(s, "P1", 0)).value("lastAlarm").isNull());

        // What the history does not know is null, not a made-up number.
        CycleRecord r = endedCycle(1000);
        // -1 and -1000 are the history's marks for unknown values, and each must appear as null.
        r.endedMs = -1;
        r.endTemperature = -1000;
        r.pressedSeconds = -1;
        r.counter = -1;
        r.result = CycleResult::kInterrupted;
        o = json(ShopPublisher::cycleJson(r, "P1"));
        for (const char *key : {"endedAt", "endTemperature", "pressedSeconds", "counter"})
            QVERIFY2(o.value(key).isNull(), key);
        QCOMPARE(o.value("id").toString(), r.uid);
        QCOMPARE(o.value("material").toString(), QString("T恤"));
        QCOMPARE(o.value("startTemperature").toDouble(), 158.5);
    }

    void availabilityAndState()
    {
        TestBroker broker;
        QVERIFY(broker.start());
        TestSubscriber sub;
        QVERIFY(sub.start(broker.port()));

        // A panel killed outright: the broker says "offline" for it.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startTargetProgram(child, QCoreApplication::applicationFilePath(),
                           {"--child", QString::number(broker.port()), "Killed"});
        QByteArray seen;
        QVERIFY(waitForOutput(child, seen, "connected", kWaitMs));
        const QString killed = "tavrio/Killed/availability";
        QVERIFY(sub.waitFor(
            killed, [](auto m) { return m.value(m.size() - 1) == "online"; }, kWaitMs));
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished(5000);
        QVERIFY(sub.waitFor(
            killed, [](auto m) { return m.value(m.size() - 1) == "offline"; }, kWaitMs));

        ShopPublisher publisher;
        QSignalSpy outages(&publisher, &ShopPublisher::outage);
        publisher.configure(settingsFor(broker.port()));
        QTRY_VERIFY_WITH_TIMEOUT(publisher.isConnected(), kWaitMs);
        const QString availability = "tavrio/P1/availability";
        // value(0) checks that the first message seen for P1 is "online".
        QVERIFY(sub.waitFor(
            availability, [](auto m) { return m.value(0) == "online"; }, kWaitMs));

        // Ten changes in a moment: the first goes out at once, then only the newest, a second
        // later.
        ShopState s;
        s.state = "pressing";
        s.temperature = 148.5;
        s.setTemperature = 150;
        s.material = "T恤";
        s.user = "Anna";
        s.piecesToday = 17;
        s.controller = true;
        s.version = "1.0.0";
        // The countdown runs 10 down to 1 in ten immediate calls. Exactly two messages must
        // result: 10 at once, and 1 at least 990 ms later by their ts fields.
        for (int n = 10; n >= 1; --n) {
            s.countdown = n;
            publisher.setState(s);
        }
        // An identical state must not add a third message; the size check below proves it.
        publisher.setState(s); // no change: nothing
        const QString state = "tavrio/P1/state";
        QVERIFY(sub.waitFor(
            state, [](auto m) { return !m.isEmpty() && json(m.last()).value("countdown") == 1; },
            kWaitMs));
        const QList<QByteArray> states = sub.messages(state);
        QCOMPARE(states.size(), 2);
        const QJsonObject first = json(states[0]);
        QCOMPARE(first.value("countdown").toInt(), 10);
        QCOMPARE(first.value("state").toString(), QString("pressing"));
        QCOMPARE(first.value("material").toString(), QString("T恤"));
        QCOMPARE(first.value("piecesToday").toInt(), 17);
        QCOMPARE(first.value("controller").toBool(), true);
        QVERIFY(json(states[1]).value("ts").toDouble() - first.value("ts").toDouble() >= 990);

        // Retained: a page that opens later sees the newest state at once.
        TestSubscriber late;
        // This subscriber joins after both messages were sent, yet its first message must be the
        // newest state.
        QVERIFY(late.start(broker.port(), state));
        QVERIFY(late.waitFor(
            state, [](auto m) { return !m.isEmpty() && json(m[0]).value("countdown") == 1; },
            kWaitMs));

        // Switched off on the panel: "offline", said by the panel itself.
        ShopSettings off = publisher.settings();
        off.enabled = false;
        // A deliberate switch-off publishes "offline" and is not an outage: the outage count stays
        // 0 for the whole test.
        publisher.configure(off);
        QVERIFY(sub.waitFor(
            availability, [](auto m) { return m.value(m.size() - 1) == "offline"; }, kWaitMs));
        QVERIFY(!publisher.isConnected());
        QCOMPARE(outages.count(), 0);
    }

    void storeAndForward()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("history.db");
        // The history is a singleton, so the test closes it at the end and no later test sees this
        // file.
        CycleHistory *history = CycleHistory::get_instance();
        history->open(file);
        TestBroker broker;
        QVERIFY(broker.start());
        TestSubscriber sub;
        QVERIFY(sub.start(broker.port()));
        const QString cycleTopic = "tavrio/P1/cycle";

        auto publisher = std::make_unique<ShopPublisher>();
        publisher->setHistory(history);
        QSignalSpy outages(publisher.get(), &ShopPublisher::outage);
        publisher->configure(settingsFor(broker.port()));
        QTRY_VERIFY_WITH_TIMEOUT(publisher->isConnected(), kWaitMs);
        // An hour back, so all the records spaced a minute apart, up to t0 + 40 minutes, still lie
        // in the past.
        const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 3600000;
        QStringList expected{recordCycle(history, t0)};
        QVERIFY(sub.waitFor(
            cycleTopic, [](auto m) { return m.size() == 1; }, kWaitMs));

        broker.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!publisher->isConnected(), kWaitMs);
        for (int n = 1; n <= 20; ++n) // more than one window's worth
            expected << recordCycle(history, t0 + n * 60000);
        // This cycle is only begun and never finished, so it is held back until the history closes
        // it on reopening.
        CycleRecord open = endedCycle(t0 + 30 * 60000); // still running: not sent
        history->begin(open);
        // Several attempts fail meanwhile; the operator hears of it once.
        QTRY_VERIFY_WITH_TIMEOUT(outages.count() == 1, kWaitMs);
        // After the first outage, further failed attempts during 1.5 s must not report it again.
        QTest::qWait(1500);
        QCOMPARE(outages.count(), 1);

        // The spy is created after the first cycle was already acknowledged, so 20 counts the
        // backlog alone.
        QSignalSpy acknowledged(publisher.get(), &ShopPublisher::cycleAcknowledged);
        QVERIFY(broker.start());
        QVERIFY(sub.waitFor(
            cycleTopic, [](auto m) { return m.size() >= 21; }, kWaitMs));
        QTRY_VERIFY_WITH_TIMEOUT(acknowledged.count() == 20, kWaitMs);

        // The panel restarts: the history file remembers what the broker has.
        publisher.reset();
        history->close();
        history->open(file);
        publisher = std::make_unique<ShopPublisher>();
        publisher->setHistory(history);
        publisher->configure(settingsFor(broker.port()));
        QTRY_VERIFY_WITH_TIMEOUT(publisher->isConnected(), kWaitMs);
        expected << open.uid; // closed as interrupted when the history was opened again
        expected << recordCycle(history, t0 + 40 * 60000);
        QVERIFY(sub.waitFor(
            cycleTopic, [&](auto m) { return m.size() >= expected.size(); }, kWaitMs));
        // The pause lets any duplicate resend arrive before the exact comparison, which would then
        // fail.
        QTest::qWait(300);
        QCOMPARE(ids(sub.messages(cycleTopic)), expected);
        // Index 21 follows the live cycle at 0 and the backlog at 1 to 20, so it is the cycle
        // closed on reopening.
        const QJsonObject reopened = json(sub.messages(cycleTopic).value(21));
        QCOMPARE(reopened.value("result").toString(), QString(CycleResult::kInterrupted));
        publisher.reset();
        history->close();
    }

    // A broker that never answers, or answers nonsense: the panel goes on as before, and says
    // so once.
    void unanswered_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no answer to the connect") << "blackhole";
        QTest::newRow("accepts, says nothing") << "silent";
        QTest::newRow("answers nonsense") << "nonsense";
        QTest::newRow("refuses the login") << "refused";
        QTest::newRow("nothing listens") << "closed";
        QTest::newRow("TLS without its certificate") << "tls";
    }
    void unanswered()
    {
        QFETCH(QString, kind);
        std::unique_ptr<Blackhole> blackhole;
        std::unique_ptr<Liar> liar;
        int port = 0;
        // Blackhole provides a port that does not answer connects; silent() confirms it before the
        // test relies on it.
        if (kind == "blackhole") {
            blackhole = std::make_unique<Blackhole>();
            QVERIFY(blackhole->silent());
            port = blackhole->port();
        } else if (kind == "closed" || kind == "tls") {
            // A free port with nothing listening serves both "closed" and "tls"; the latter also
            // gets a CA file that does not exist.
            port = TestBroker::freePort();
        } else {
            const QByteArray reply = kind == "nonsense"  ? QByteArray("HTTP/1.1 400 Bad\r\n\r\n")
                                     : kind == "refused" ? QByteArray("\x20\x02\x00\x05", 4)
                                                         : QByteArray();
            liar = std::make_unique<Liar>(reply);
            port = liar->serverPort();
        }
        ShopSettings s = settingsFor(port);
        if (kind == "tls") {
            s.tls = true;
            s.caFile = "/nonexistent/ca.crt";
        }
        // The meter is started before configure, so its longest reading covers configuring, the
        // forty updates and the destruction.
        StallMeter meter(5);
        auto publisher = std::make_unique<ShopPublisher>();
        QSignalSpy outages(publisher.get(), &ShopPublisher::outage);
        QSignalSpy changes(publisher.get(), &ShopPublisher::connectedChanged);
        QElapsedTimer call;
        call.start();
        publisher->configure(s);
        // configure must return within 100 ms, so connecting cannot block the caller.
        QVERIFY(call.elapsed() < 100);
        ShopState state;
        // Forty rounds of 50 ms make about two seconds of updates while the connection keeps
        // failing.
        for (int i = 0; i < 40; ++i) { // the press goes on changing meanwhile
            state.countdown = i;
            publisher->setState(state);
            QTest::qWait(50);
        }
        // The publisher never connected, so it must report no connection change, and only one
        // outage.
        QCOMPARE(outages.count(), 1); // several restarts in these two seconds
        QCOMPARE(changes.count(), 0);
        call.restart();
        // Destroying the publisher with a connection attempt still pending must take under a
        // second.
        publisher.reset();
        QVERIFY2(call.elapsed() < 1000, qPrintable(QString::number(call.elapsed())));
        // Waiting on the connection would hold the thread for seconds (the kernel gives up on an
        // unanswered connect after minutes); the bound leaves room for a machine under load. The
        // benchmark measures the stall on a quiet machine.
        QVERIFY2(meter.longestMs() < 1000, qPrintable(QString::number(meter.longestMs())));
    }
};

int main(int argc, char **argv)
{
    // The child branch runs before any application object exists, since runChild creates its own.
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestShopPublisher test;
    // argv is passed on so QTest's command-line options, such as choosing test functions, keep
    // working.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shoppublisher.moc"
