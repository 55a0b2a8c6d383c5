#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QTcpSocket;

// A real Mosquitto broker for one test, on a free loopback port with its own configuration and
// persistence folder (so that a restart keeps retained messages and waiting sessions).
class TestBroker
{
public:
    TestBroker();
    virtual ~TestBroker();

    // Starts the broker (on the same port as before after a stop) and waits until it listens.
    bool start();
    // Ends it the way a service manager does (SIGTERM), waiting for it to save and exit.
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    int port() const { return m_port; }

    static int freePort();

protected:
    // What the broker starts with: by default one anonymous listener on port(). Whatever it is,
    // start() adds the persistence folder, the user to run as and the log.
    virtual QString configuration() const;
    // The ports that must take connections before the broker counts as started.
    virtual QList<int> ports() const { return {m_port}; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// mosquitto_sub on the broker, QoS 1 with a session the broker keeps across its restarts: every
// message published under topic after start() returned is seen, as "topic payload" lines.
class TestSubscriber
{
public:
    ~TestSubscriber();
    bool start(int port, const QString &topic = QStringLiteral("tavrio/#"));
    void stop();
    // Every message received so far on topic, oldest first.
    QList<QByteArray> messages(const QString &topic);
    // Waits until the messages on topic satisfy done.
    bool waitFor(const QString &topic, const std::function<bool(const QList<QByteArray> &)> &done,
                 int ms);

private:
    void read();

    QProcess m_process;
    QByteArray m_buffer;
    QList<QPair<QString, QByteArray>> m_messages;
};

// A loopback port whose accept queue is full: a connect to it gets no answer at all, as with a
// host that is switched off.
class Blackhole
{
public:
    Blackhole();
    ~Blackhole();
    int port() const { return m_port; }
    // Whether a connect really goes unanswered.
    bool silent() const;

private:
    int m_listener = -1;
    int m_port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_fill;
};

// How late the event loop ran a timer of the given interval: the longest delay, and every delay
// for percentiles.
class StallMeter
{
public:
    explicit StallMeter(int intervalMs = 1);
    qint64 longestMs() const { return m_longestUs / 1000; }
    qint64 longestUs() const { return m_longestUs; }
    // The delay (µs) that the given share of the timer's runs stayed under.
    qint64 percentileUs(double share) const;
    void reset();

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_intervalUs;
    qint64 m_longestUs = 0;
    std::vector<qint64> m_delaysUs;
};
