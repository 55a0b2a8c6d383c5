/*
 * Publishes to an MQTT broker through one libmosquitto client whose network loop runs on a thread
 * of its own. start() first tears down any earlier client, then makes a new one bound to a fresh
 * Context that carries the generation and availability topic, sets a retained "offline" will and
 * connects asynchronously. The callbacks publish "online", keep the connected flag and turn broker
 * acknowledgements into signals. publish() records message id to cycle id under m_lock, and
 * onPublish takes the entry out again, so each tracked cycle is acknowledged at most once.
 */
#include "shoplink.h"

#include <QLoggingCategory>

#include <atomic>
#include <mosquitto.h>
#include <mutex>

namespace {
Q_LOGGING_CATEGORY(lcShop, "tavrio.shop")
constexpr char kOffline[] = "offline";
constexpr char kOnline[] = "online";
} // namespace

namespace shop {

// Handed to libmosquitto as user data so the static callbacks reach their Link; connected is
// atomic because the network loop thread writes it while stop() reads it on the caller's thread.
struct Link::Context
{
    Link *link;
    int generation;
    QByteArray availability;
    std::atomic<bool> connected{false};
};

Link::~Link()
{
    stop();
}

void Link::start(const ShopSettings &s, const QString &clientId, const QByteArray &availability,
                 int generation)
{
    stop();
    // Library initialisation is process-wide: call_once runs it only for the first start, even
    // across several Links.
    static std::once_flag libraryReady;
    std::call_once(libraryReady, [] { mosquitto_lib_init(); });

    m_context = new Context{this, generation, availability};
    m_mosq = mosquitto_new(clientId.toUtf8().constData(), true, m_context);
    if (!m_mosq) {
        qCWarning(lcShop) << "no MQTT client could be made";
        return;
    }
    mosquitto_connect_callback_set(m_mosq, &Link::onConnect);
    mosquitto_disconnect_callback_set(m_mosq, &Link::onDisconnect);
    mosquitto_publish_callback_set(m_mosq, &Link::onPublish);
    // Reconnect waits start at 1 s and grow exponentially up to 30 s.
    mosquitto_reconnect_delay_set(m_mosq, 1, 30, true);
    // If the client drops without a clean disconnect the broker publishes a retained "offline" at
    // QoS 1; sizeof minus 1 leaves out the terminating null.
    mosquitto_will_set(m_mosq, availability.constData(), int(sizeof kOffline - 1), kOffline, 1,
                       true);
    if (!s.user.isEmpty())
        mosquitto_username_pw_set(m_mosq, s.user.toUtf8().constData(),
                                  s.password.toUtf8().constData());
    if (s.tls) {
        // Without its certificate the broker cannot be trusted: no connection at all rather
        // than one in the clear.
        const int rc = mosquitto_tls_set(m_mosq, s.caFile.toLocal8Bit().constData(), nullptr,
                                         nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            qCWarning(lcShop).noquote()
                << "TLS not usable with" << s.caFile << ":" << mosquitto_strerror(rc);
            return;
        }
    }
    const int rc = mosquitto_connect_async(m_mosq, s.host.toUtf8().constData(), s.port,
                                           qBound(5, s.keepAliveSec, 65535));
    if (rc != MOSQ_ERR_SUCCESS)
        qCInfo(lcShop).noquote() << "broker" << s.host << s.port
                                 << "not reached yet:" << mosquitto_strerror(rc);
    // The loop retries a connection that failed from the start, too.
    mosquitto_loop_start(m_mosq);
}

void Link::stop()
{
    if (m_mosq) {
        if (m_context->connected) {
            mosquitto_publish(m_mosq, nullptr, m_context->availability.constData(),
                              int(sizeof kOffline - 1), kOffline, 1, true);
            mosquitto_disconnect(m_mosq);
            // Not forced, so the loop thread gets to send the queued "offline" and the disconnect
            // before it ends.
            mosquitto_loop_stop(m_mosq, false);
        } else {
            // Possibly inside a connect to a host that never answers: not waited for.
            mosquitto_disconnect(m_mosq);
            mosquitto_loop_stop(m_mosq, true);
        }
        mosquitto_destroy(m_mosq);
        m_mosq = nullptr;
    }
    // Freed only after the loop thread has stopped, since every callback dereferences it.
    delete m_context;
    m_context = nullptr;
    QMutexLocker locker(&m_lock);
    m_cycles.clear();
}

void Link::publish(const QByteArray &topic, const QByteArray &payload, int qos, bool retain,
                   qint64 cycleId)
{
    if (!m_mosq)
        return;
    // Held across mosquitto_publish so that an early PUBACK in onPublish cannot look up mid before
    // it is inserted.
    QMutexLocker locker(&m_lock);
    int mid = 0;
    const int rc = mosquitto_publish(m_mosq, &mid, topic.constData(), payload.size(),
                                     payload.constData(), qos, retain);
    // Not connected: libmosquitto keeps a QoS 1 message and sends it on reconnecting.
    if (rc == MOSQ_ERR_SUCCESS || rc == MOSQ_ERR_NO_CONN) {
        // A cycleId of 0 or below is not tracked and never produces acknowledged().
        if (cycleId > 0)
            m_cycles.insert(mid, cycleId);
    } else {
        qCWarning(lcShop).noquote() << "not published on" << topic << ":" << mosquitto_strerror(rc);
    }
}

void Link::onConnect(mosquitto *mosq, void *context, int rc)
{
    auto *c = static_cast<Context *>(context);
    if (rc != 0) {
        qCWarning(lcShop).noquote()
            << "broker refused the connection:" << mosquitto_connack_string(rc);
        return;
    }
    mosquitto_publish(mosq, nullptr, c->availability.constData(), int(sizeof kOnline - 1), kOnline,
                      1, true);
    c->connected = true;
    emit c->link->connected(c->generation);
}

void Link::onDisconnect(mosquitto *, void *context, int)
{
    auto *c = static_cast<Context *>(context);
    // exchange makes disconnected() fire once per connection, and only after connected() was
    // emitted.
    const bool was = c->connected.exchange(false);
    if (was)
        emit c->link->disconnected(c->generation);
}

void Link::onPublish(mosquitto *, void *context, int mid)
{
    auto *c = static_cast<Context *>(context);
    qint64 cycle = 0;
    {
        QMutexLocker locker(&c->link->m_lock);
        // take() removes the entry; an untracked mid yields 0, so no signal follows.
        cycle = c->link->m_cycles.take(mid);
    }
    if (cycle > 0)
        emit c->link->acknowledged(c->generation, cycle);
}

} // namespace shop
