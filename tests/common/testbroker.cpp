/*
 * Local MQTT fixtures for tests. TestBroker runs mosquitto on a free loopback port, with a
 * configuration written to its temporary folder. TestSubscriber runs mosquitto_sub and splits its
 * "topic payload" lines. Blackhole offers a port whose accept queue is full, so connects hang.
 * StallMeter measures how late a precise timer fires, as a gauge of event-loop stalls.
 */
#include "testbroker.h"
#include "targetprogram.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

TestBroker::TestBroker() = default;

TestBroker::~TestBroker()
{
    stop();
}

int TestBroker::freePort()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port; 0 is returned when listening fails, and start
    // treats that as failure.
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

QString TestBroker::configuration() const
{
    return QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\n").arg(m_port);
}

bool TestBroker::start()
{
    if (isRunning())
        return true;
    // m_port is set only while it is 0 and stop never clears it, so a restarted broker reuses the
    // same port and the same persistence folder.
    if (m_port == 0)
        m_port = freePort();
    const QString config = m_dir.filePath(QStringLiteral("mosquitto.conf"));
    QFile file(config);
    if (!m_dir.isValid() || m_port == 0 || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(
        (configuration() + QStringLiteral("\npersistence true\n"
                                          "persistence_location %1/\n"
                                          // Run as root it would change to the user "mosquitto",
                                          // who cannot reach the temporary folder.
                                          "user %2\n"
                                          "log_dest stdout\n"
                                          "log_type error\nlog_type warning\nlog_type notice\n"
                                          "log_type information\n")
                               .arg(m_dir.path())
                               .arg(QString::fromLocal8Bit(getpwuid(getuid())->pw_name)))
            .toUtf8());
    file.close();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), config});
    // Its log to a pipe is block-buffered: whether it listens is asked of the ports instead.
    const QList<int> wanted = ports();
    const bool listening = QTest::qWaitFor(
        [this, &wanted] {
            if (!isRunning())
                return true;
            for (int port : wanted) {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, quint16(port));
                // Every wanted port must accept a connection within 200 ms in the same round;
                // otherwise the round is repeated.
                if (!probe.waitForConnected(200))
                    return false;
            }
            return true;
        },
        20000);
    if (listening && isRunning())
        return true;
    qWarning().noquote() << "broker did not start:" << m_process.readAll();
    stop();
    return false;
}

void TestBroker::stop()
{
    if (!isRunning())
        return;
    // A polite terminate first, then kill after 10 seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

TestSubscriber::~TestSubscriber()
{
    stop();
}

bool TestSubscriber::start(int port, const QString &topic)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // Line-buffered, or its lines would wait in a pipe buffer.
    m_process.start(QStringLiteral("stdbuf"),
                    {"-oL", "mosquitto_sub", "-h", "127.0.0.1", "-p", QString::number(port), "-t",
                     topic, "-q", "1", "-c", "-i",
                     "sub-" + QUuid::createUuid().toString(QUuid::Id128).left(12), "-v", "-d"});
    QByteArray seen;
    if (!waitForOutput(m_process, seen, "SUBACK", 10000))
        return false;
    // Everything up to and including the SUBACK line is dropped; later output is kept for read.
    m_buffer = seen.mid(seen.indexOf('\n', seen.indexOf("SUBACK")) + 1);
    return true;
}

void TestSubscriber::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

void TestSubscriber::read()
{
    m_buffer += m_process.readAllStandardOutput();
    int end;
    // An incomplete last line stays in m_buffer until more output arrives.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end);
        m_buffer.remove(0, end + 1);
        // -d interleaves its own lines ("Client ... received PUBLISH ...").
        if (!line.startsWith("tavrio/"))
            continue;
        // The topic runs up to the first space and the payload follows: "tavrio/state 1" gives
        // ("tavrio/state", "1").
        const int space = line.indexOf(' ');
        m_messages.append({QString::fromUtf8(line.left(space)), line.mid(space + 1)});
    }
}

QList<QByteArray> TestSubscriber::messages(const QString &topic)
{
    read();
    QList<QByteArray> list;
    // Messages are never consumed, so each call returns every message seen so far on that topic,
    // in arrival order.
    for (const auto &m : qAsConst(m_messages))
        if (m.first == topic)
            list << m.second;
    return list;
}

bool TestSubscriber::waitFor(const QString &topic,
                             const std::function<bool(const QList<QByteArray> &)> &done, int ms)
{
    // done is called with the full list on every poll.
    return QTest::qWaitFor([&] { return done(messages(topic)); }, ms);
}

Blackhole::Blackhole()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Listening with a backlog of 0 on a system-chosen loopback port; on any failure the
    // constructor returns before setting m_port.
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&a), len) != 0 ||
        ::listen(m_listener, 0) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        return;
    m_port = ntohs(a.sin_port);
    // Fill the queue; a further connect stays unanswered.
    for (int i = 0; i < 2; ++i) {
        auto *s = new QTcpSocket();
        s->connectToHost(QHostAddress::LocalHost, quint16(m_port));
        s->waitForConnected(1000);
        m_fill.emplace_back(s);
    }
}

Blackhole::~Blackhole()
{
    // The filling sockets are released before the listener is closed.
    m_fill.clear();
    ::close(m_listener);
}

bool Blackhole::silent() const
{
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, quint16(m_port));
    // Silent means a connect did not complete within 300 ms.
    return !probe.waitForConnected(300);
}

StallMeter::StallMeter(int intervalMs) : m_intervalUs(intervalMs * 1000LL)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        // With an interval of 10 ms and 25 ms elapsed since the last timeout, the delay is 15000
        // µs; early timeouts count as 0.
        const qint64 delay = qMax<qint64>(0, m_since.nsecsElapsed() / 1000 - m_intervalUs);
        m_since.restart();
        m_longestUs = qMax(m_longestUs, delay);
        m_delaysUs.push_back(delay);
    });
    m_since.start();
    m_timer.start();
}

void StallMeter::reset()
{
    m_longestUs = 0;
    m_delaysUs.clear();
    // Restarting m_since makes the next delay count from the reset rather than from the last
    // timeout.
    m_since.restart();
}

qint64 StallMeter::percentileUs(double share) const
{
    if (m_delaysUs.empty())
        return 0;
    std::vector<qint64> sorted = m_delaysUs;
    std::sort(sorted.begin(), sorted.end());
    // The index is share times the count, clamped to the last element: with 10 delays, 0.5 picks
    // index 5 and 1.0 picks index 9, the largest.
    return sorted[std::min(sorted.size() - 1, size_t(share * double(sorted.size())))];
}
