#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CycleHistory;
class QThread;
struct CycleRecord;

namespace shop {
class Link;
}

// Where and how the panel reaches the shop's broker.
struct ShopSettings
{
    bool enabled = false;
    QString host;
    int port = 1883; // 8883 is the usual port with TLS
    bool tls = false;
    QString caFile; // the CA certificate (PEM) the broker's certificate must chain to
    QString user;   // empty: no authentication
    QString password;
    QString press;                // the press's name as the operator gave it
    int keepAliveSec = 30;        // the broker declares the panel gone after 1.5 times this
    int connectTimeoutMs = 10000; // not connected by then: an outage, and a fresh attempt

    bool operator==(const ShopSettings &o) const;
    bool operator!=(const ShopSettings &o) const { return !(*this == o); }
};

// What the shop sees of the press at one moment. Temperatures in °C; the messages carry them
// in the unit the operator sees.
struct ShopState
{
    QString state = QStringLiteral("idle"); // idle|pressing|emergency|alarm|sleep|disconnected
    QString alarm;                          // "E03" while an alarm stands, else empty
    double temperature = 0;
    double setTemperature = 0;
    bool fahrenheit = false;
    int countdown = 0;
    int setTime = 0;
    int pressure = 0;
    QString material;
    QString user;
    int piecesToday = 0;
    bool controller = false; // the controller answers
    QString version;
    QString lastAlarm; // the latest alarm's code, empty when none since the start
    qint64 lastAlarmAt = 0;

    bool operator==(const ShopState &o) const;
    bool operator!=(const ShopState &o) const { return !(*this == o); }
};

// Publishes the press to an MQTT broker under "tavrio/<press>/": "availability" ("online",
// retained; the broker's last will says "offline"), "state" (retained JSON, on change, at most
// once a second, the newest wins) and "cycle" (one JSON per ended cycle of the history, QoS 1).
// Cycles are sent oldest first from the history; each is marked there when the broker
// acknowledged it, so that cycles ended while the broker was away are sent when it returns, and
// a restart resumes after the last acknowledged one.
//
// The panel never waits on the broker: libmosquitto's network loop runs on its own thread, the
// connection set-up (name lookup, TLS) on another, and what they report comes back to this
// object's thread as queued signals. Subscribes to nothing.
class ShopPublisher : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWindow = 16;            // cycles sent and not yet acknowledged
    static constexpr int kStateIntervalMs = 1000; // at most one state message per interval
    static constexpr int kMaxRestartMs = 120000;

    explicit ShopPublisher(QObject *parent = nullptr);
    ~ShopPublisher() override;

    // The history whose ended cycles are published; none: no cycles.
    void setHistory(CycleHistory *history);
    // Connects, reconnects or disconnects as the settings say; same settings: nothing.
    void configure(const ShopSettings &settings);
    const ShopSettings &settings() const { return m_settings; }
    void setState(const ShopState &state);

    bool isConnected() const { return m_connected; }
    // The press's name as it appears in the topics: no '/', '+', '#' or control characters.
    static QString topicName(const QString &press);
    static QByteArray stateJson(const ShopState &state, const QString &press, qint64 ts);
    static QByteArray cycleJson(const CycleRecord &record, const QString &press);

signals:
    void connectedChanged(bool connected);
    // The broker could not be reached: once per outage (until the next connection).
    void outage();
    // The broker acknowledged the cycle and the history has recorded it.
    void cycleAcknowledged(qint64 id);

private:
    void start();
    void onLinkConnected(int generation);
    void onLinkDisconnected(int generation);
    void onLinkAcknowledged(int generation, qint64 id);
    void onDeadline();
    void setConnected(bool connected);
    void sendState();
    void pump();
    QString topic(const char *leaf) const;

    ShopSettings m_settings;
    QThread *m_thread = nullptr;
    shop::Link *m_link = nullptr; // lives on m_thread
    int m_generation = 0;         // of the link's connection; older reports are stale
    bool m_connected = false;
    bool m_outageReported = false;
    int m_restartMs = 0;
    QTimer m_deadline;

    ShopState m_state;
    bool m_haveState = false;
    bool m_stateDirty = false;
    QElapsedTimer m_sinceState;
    QTimer m_stateTimer;

    QPointer<CycleHistory> m_history;
    bool m_fetching = false;
    int m_inFlight = 0;
    qint64 m_lastQueued = 0; // the newest cycle handed to the link
};
