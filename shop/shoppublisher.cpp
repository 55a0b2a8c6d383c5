/*
 * Keeps an MQTT link to the shop's broker and publishes the press's state and its ended cycles
 * through it. configure() or a missed deadline calls start(), which bumps m_generation and hands
 * the settings to a shop::Link living on its own thread. The link's connected, disconnected and
 * acknowledged reports come back queued and are dropped when their generation is old. State goes
 * out through setState() and sendState(), at most one message per kStateIntervalMs. Cycles go
 * through pump(), which asks the history for unacknowledged rows off this thread and keeps at most
 * kWindow of them in flight; acknowledgements are written back to the history, so only unconfirmed
 * cycles are ever sent again.
 */
#include "shoppublisher.h"
#include "shoplink.h"

#include "cyclehistory.h"
#include "historystore.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QThread>

#include <cmath>

namespace {
// How long the destructor waits for the link's thread to finish before leaving it.
constexpr int kStopWaitMs = 5000;

double tenth(double value)
{
    // Rounds to one decimal: 21.46 gives 214.6, rounded to 215, so 21.5.
    return std::round(value * 10) / 10;
}

double shown(double celsius, bool fahrenheit)
{
    // Converts °C to °F only when asked, then keeps one decimal: 200 °C gives 392.0, and 21.46 °C
    // stays at 21.5.
    return tenth(fahrenheit ? celsius * 1.8 + 32 : celsius);
}

QJsonValue orNull(bool known, const QJsonValue &value)
{
    // Lets a JSON field be null when its value is not known, so the reader sees an absence rather
    // than a sentinel.
    return known ? value : QJsonValue(QJsonValue::Null);
}
} // namespace

bool ShopSettings::operator==(const ShopSettings &o) const
{
    // Covers every field, the password included, so configure() restarts the link on any change at
    // all.
    return enabled == o.enabled && host == o.host && port == o.port && tls == o.tls &&
           caFile == o.caFile && user == o.user && password == o.password && press == o.press &&
           keepAliveSec == o.keepAliveSec && connectTimeoutMs == o.connectTimeoutMs;
}

bool ShopState::operator==(const ShopState &o) const
{
    // setState() uses this to drop repeats, so a refresh that changes nothing sends nothing.
    return state == o.state && alarm == o.alarm && temperature == o.temperature &&
           setTemperature == o.setTemperature && fahrenheit == o.fahrenheit &&
           countdown == o.countdown && setTime == o.setTime && pressure == o.pressure &&
           material == o.material && user == o.user && piecesToday == o.piecesToday &&
           controller == o.controller && version == o.version && lastAlarm == o.lastAlarm &&
           lastAlarmAt == o.lastAlarmAt;
}

ShopPublisher::ShopPublisher(QObject *parent) : QObject(parent)
{
    // Both timers are single-shot: the deadline fires once per connection attempt, and the state
    // timer once per deferred send.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ShopPublisher::onDeadline);
    m_stateTimer.setSingleShot(true);
    connect(&m_stateTimer, &QTimer::timeout, this, &ShopPublisher::sendState);
}

ShopPublisher::~ShopPublisher()
{
    // No thread means start() never found the link wanted, so there is nothing to stop.
    if (!m_thread)
        return;
    shop::Link *link = m_link;
    // The link is deleted on its own thread, where it lives, and then that thread's event loop is
    // told to quit.
    QMetaObject::invokeMethod(link, [link] {
        delete link;
        QThread::currentThread()->quit();
    });
    // Saying "offline" takes a moment; a link stuck in a connect is cancelled, not waited for.
    if (m_thread->wait(kStopWaitMs))
        delete m_thread;
}

void ShopPublisher::setHistory(CycleHistory *history)
{
    // Drops the old history's connection so its finished cycles no longer reach this object.
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (history)
        connect(history, &CycleHistory::cycle_finished, this, &ShopPublisher::pump);
    // Pumping at once sends any backlog the new history already holds, if connected.
    pump();
}

void ShopPublisher::configure(const ShopSettings &settings)
{
    // Identical settings keep the running link and its backoff untouched.
    if (settings == m_settings)
        return;
    m_settings = settings;
    // New settings start a fresh backoff and allow a new outage message.
    m_restartMs = 0;
    m_outageReported = false;
    start();
}

QString ShopPublisher::topicName(const QString &press)
{
    QString name;
    // Example: " Press/A#1 " becomes "Press_A_1". '/', '+' and '#' are MQTT's level separator and
    // wildcards. A character outside the basic plane is two surrogates, so it becomes two
    // underscores.
    for (const QChar c : press.trimmed()) {
        if (c == '/' || c == '+' || c == '#' || c.category() == QChar::Other_Control ||
            c.isSurrogate() || c.isNonCharacter())
            name += '_';
        else
            name += c;
        // The cut counts UTF-16 units of the result, so the name holds at most 64 of them.
        if (name.size() >= 64)
            break;
    }
    // A name that trims to nothing still gives a valid topic level.
    return name.isEmpty() ? QStringLiteral("press") : name;
}

QString ShopPublisher::topic(const char *leaf) const
{
    return QStringLiteral("tavrio/%1/%2").arg(topicName(m_settings.press), QLatin1String(leaf));
}

void ShopPublisher::start()
{
    // Every report from the link carries the generation it was started with, so bumping it here
    // makes the previous attempt's reports stale.
    ++m_generation;
    // Rows queued under the old generation are forgotten here. They stay unacknowledged in the
    // history, so pump() can fetch them again.
    m_inFlight = 0;
    m_lastQueued = 0;
    // A fetch still running answers under the old generation and is dropped without clearing this
    // flag, so the flag is cleared here.
    m_fetching = false;
    m_deadline.stop();
    setConnected(false);
    const bool wanted = m_settings.enabled && !m_settings.host.trimmed().isEmpty();
    // When disabled or without a host, the link is stopped and no deadline runs, so no outage is
    // reported.
    if (!wanted) {
        if (m_link)
            QMetaObject::invokeMethod(m_link, &shop::Link::stop);
        return;
    }
    // The thread and the link are made once and reused by every later start.
    if (!m_thread) {
        m_thread = new QThread();
        m_thread->setObjectName(QStringLiteral("shop"));
        m_link = new shop::Link();
        m_link->moveToThread(m_thread);
        // Emitted on libmosquitto's own thread.
        connect(m_link, &shop::Link::connected, this, &ShopPublisher::onLinkConnected,
                Qt::QueuedConnection);
        connect(m_link, &shop::Link::disconnected, this, &ShopPublisher::onLinkDisconnected,
                Qt::QueuedConnection);
        connect(m_link, &shop::Link::acknowledged, this, &ShopPublisher::onLinkAcknowledged,
                Qt::QueuedConnection);
        m_thread->start();
    }
    const QString clientId =
        QStringLiteral("tavrio-%1-%2")
            .arg(topicName(m_settings.press).left(40))
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // Settings, topic and generation are captured by value, so the link's thread never reads this
    // object's members.
    QMetaObject::invokeMethod(m_link, [link = m_link, settings = m_settings, clientId,
                                       availability = topic("availability").toUtf8(),
                                       generation = m_generation] {
        link->start(settings, clientId, availability, generation);
    });
    // The deadline is the connect timeout or the backoff, whichever is longer.
    m_deadline.start(qMax(m_settings.connectTimeoutMs, m_restartMs));
}

void ShopPublisher::onDeadline()
{
    // The link connected after the timer was queued, so there is nothing to do.
    if (m_connected)
        return;
    // One outage signal is sent until onLinkConnected() or configure() clears the flag.
    if (!m_outageReported) {
        m_outageReported = true;
        emit outage();
    }
    // libmosquitto keeps trying by itself; a fresh start also gets over what ends its loop
    // (a name that does not resolve, a failed handshake) or a connect that hangs.
    m_restartMs =
        qMin(m_restartMs > 0 ? m_restartMs * 2 : m_settings.connectTimeoutMs * 2, kMaxRestartMs);
    // Backoff with a 10000 ms timeout: the attempts wait 10000, 20000, 40000 and 80000 ms, then
    // 120000 ms each, since 160000 is capped at kMaxRestartMs.
    start();
}

void ShopPublisher::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

void ShopPublisher::onLinkConnected(int generation)
{
    // A report from an attempt replaced since is ignored.
    if (generation != m_generation)
        return;
    // The backoff and the outage flag reset only once a connection succeeds.
    m_deadline.stop();
    m_restartMs = 0;
    m_outageReported = false;
    setConnected(true);
    // The broker may have lost the retained state, or kept one older than the press's.
    m_stateDirty = m_haveState;
    sendState();
    pump();
}

void ShopPublisher::onLinkDisconnected(int generation)
{
    if (generation != m_generation)
        return;
    setConnected(false);
    // libmosquitto retries by itself; if it has not reconnected by the deadline, onDeadline()
    // starts over.
    m_deadline.start(qMax(m_settings.connectTimeoutMs, m_restartMs));
}

void ShopPublisher::setState(const ShopState &state)
{
    // The first state is always taken, even one equal to the default.
    if (m_haveState && state == m_state)
        return;
    m_haveState = true;
    m_state = state;
    m_stateDirty = true;
    sendState();
}

void ShopPublisher::sendState()
{
    // While not connected the state stays dirty, and onLinkConnected() sends it.
    if (!m_connected || !m_stateDirty)
        return;
    // Rate limit: if the last state went out 300 ms ago, the timer is set for the remaining 700
    // ms. A running timer is left alone, and the JSON is built when it fires, so the newest state
    // goes out.
    if (m_sinceState.isValid() && m_sinceState.elapsed() < kStateIntervalMs) {
        if (!m_stateTimer.isActive())
            m_stateTimer.start(int(kStateIntervalMs - m_sinceState.elapsed()));
        return;
    }
    const QByteArray json =
        stateJson(m_state, m_settings.press, QDateTime::currentMSecsSinceEpoch());
    QMetaObject::invokeMethod(m_link, [link = m_link, t = topic("state").toUtf8(), json] {
        // QoS 0, retained, id 0: the broker keeps only the latest state, and no acknowledgement
        // comes back.
        link->publish(t, json, 0, true, 0);
    });
    m_sinceState.start();
    m_stateDirty = false;
}

void ShopPublisher::pump()
{
    // Only one fetch runs at a time, and no more than kWindow cycles are handed to the link
    // without acknowledgement.
    if (!m_connected || !m_history || m_fetching || m_inFlight >= kWindow)
        return;
    m_fetching = true;
    CycleHistory *history = m_history;
    QPointer<ShopPublisher> self(this);
    const int generation = m_generation;
    // Asks only for rows after the newest one already handed out, and only as many as the window
    // has room for: with 11 in flight, 16 minus 11 asks for 5.
    const qint64 after = m_lastQueued;
    const int limit = kWindow - m_inFlight;
    // The lambda runs with the history's store. self is a QPointer because this object may be gone
    // when the answer comes.
    history->post([history, self, generation, after, limit](HistoryStore &store) {
        QVector<CycleRecord> rows;
        if (store.isOpen())
            rows = store.unacknowledged(after, limit);
        // Back on the history object's (the main) thread, where self can be looked at.
        QMetaObject::invokeMethod(history, [self, generation, limit, rows] {
            // A reply for an older generation is dropped, since start() reset the counters it
            // would update.
            if (!self || generation != self->m_generation)
                return;
            self->m_fetching = false;
            const QByteArray t = self->topic("cycle").toUtf8();
            for (const CycleRecord &r : rows) {
                self->m_lastQueued = r.id;
                ++self->m_inFlight;
                // QoS 1, not retained, with the record's id so the acknowledgement can be matched
                // to its row. The JSON is built here, on this thread.
                QMetaObject::invokeMethod(self->m_link,
                                          [link = self->m_link, t,
                                           json = cycleJson(r, self->m_settings.press),
                                           id = r.id] { link->publish(t, json, 1, false, id); });
            }
            if (rows.size() == limit)
                self->pump();
        });
    });
}

void ShopPublisher::onLinkAcknowledged(int generation, qint64 id)
{
    // Acknowledged is acknowledged, even by a connection since replaced.
    if (m_history) {
        // The store is updated even for a stale generation, so a cycle the broker confirmed is not
        // sent again from the history.
        CycleHistory *history = m_history;
        QPointer<ShopPublisher> self(this);
        history->post([history, self, id](HistoryStore &store) {
            // cycleAcknowledged is emitted only when the store recorded the acknowledgement.
            if (!store.isOpen() || !store.acknowledge(id))
                return;
            QMetaObject::invokeMethod(history, [self, id] {
                if (self)
                    emit self->cycleAcknowledged(id);
            });
        });
    }
    // A stale acknowledgement must not touch m_inFlight, which start() already set back to 0.
    if (generation != m_generation)
        return;
    // The freed window slot lets pump() fetch the next cycle.
    --m_inFlight;
    pump();
}

QByteArray ShopPublisher::stateJson(const ShopState &s, const QString &press, qint64 ts)
{
    // ts is epoch milliseconds as a double, as JSON numbers are, and such values are exact in a
    // double. lastAlarm is null until an alarm has been seen; after that it is {code, at}.
    QJsonObject o{
        {QStringLiteral("press"), topicName(press)},
        {QStringLiteral("ts"), double(ts)},
        {QStringLiteral("state"), s.state},
        {QStringLiteral("alarm"), s.alarm},
        {QStringLiteral("temperature"), shown(s.temperature, s.fahrenheit)},
        {QStringLiteral("setTemperature"), shown(s.setTemperature, s.fahrenheit)},
        {QStringLiteral("unit"), s.fahrenheit ? QStringLiteral("F") : QStringLiteral("C")},
        {QStringLiteral("countdown"), s.countdown},
        {QStringLiteral("setTime"), s.setTime},
        {QStringLiteral("pressure"), s.pressure},
        {QStringLiteral("material"), s.material},
        {QStringLiteral("user"), s.user},
        {QStringLiteral("piecesToday"), s.piecesToday},
        {QStringLiteral("controller"), s.controller},
        {QStringLiteral("version"), s.version},
        {QStringLiteral("lastAlarm"),
         orNull(!s.lastAlarm.isEmpty(),
                QJsonObject{{QStringLiteral("code"), s.lastAlarm},
                            {QStringLiteral("at"), double(s.lastAlarmAt)}})},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray ShopPublisher::cycleJson(const CycleRecord &r, const QString &press)
{
    // Record temperatures are converted from °C to °F only when the record's unit is "F".
    const bool f = r.temperatureUnit == QLatin1String("F");
    // Unknown values go out as null: a negative endedMs, pressedSeconds or counter, and an end
    // temperature at or below -273, which is under absolute zero. A pressedSeconds of 12.34 goes
    // out as 12.3.
    QJsonObject o{
        {QStringLiteral("press"), topicName(press)},
        {QStringLiteral("id"), r.uid},
        {QStringLiteral("startedAt"), double(r.startedMs)},
        {QStringLiteral("endedAt"), orNull(r.endedMs >= 0, double(r.endedMs))},
        {QStringLiteral("user"), r.user},
        {QStringLiteral("material"), r.material},
        {QStringLiteral("setTemperature"), shown(r.setTemperature, f)},
        {QStringLiteral("unit"), f ? QStringLiteral("F") : QStringLiteral("C")},
        {QStringLiteral("startTemperature"), shown(r.startTemperature, f)},
        {QStringLiteral("endTemperature"),
         orNull(r.endTemperature > -273, shown(r.endTemperature, f))},
        {QStringLiteral("setTime"), r.setSeconds},
        {QStringLiteral("pressedSeconds"), orNull(r.pressedSeconds >= 0, tenth(r.pressedSeconds))},
        {QStringLiteral("pressure"), r.pressure},
        {QStringLiteral("result"), r.result},
        {QStringLiteral("counter"), orNull(r.counter >= 0, r.counter)},
    };
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
