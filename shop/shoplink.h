#pragma once

#include "shoppublisher.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>

struct mosquitto;

namespace shop {

// The publisher's connection: one libmosquitto client, driven from a thread of its own (the
// connection set-up may look a name up or shake hands for TLS), with libmosquitto's network loop
// on yet another. Its signals are emitted on the network loop's thread; each carries the
// generation of the connection it belongs to, so that the receiver can tell stale reports.
class Link : public QObject
{
    Q_OBJECT
public:
    ~Link() override;

    // Replaces the connection by a new one; libmosquitto keeps reconnecting it with backoff.
    void start(const ShopSettings &settings, const QString &clientId,
               const QByteArray &availabilityTopic, int generation);
    // Says "offline" when connected, disconnects and ends the network loop.
    void stop();
    // cycleId above 0: acknowledged(generation, cycleId) follows the broker's acknowledgement.
    void publish(const QByteArray &topic, const QByteArray &payload, int qos, bool retain,
                 qint64 cycleId);

signals:
    void connected(int generation);
    void disconnected(int generation);
    void acknowledged(int generation, qint64 cycleId);

private:
    struct Context;
    static void onConnect(mosquitto *mosq, void *context, int rc);
    static void onDisconnect(mosquitto *mosq, void *context, int rc);
    static void onPublish(mosquitto *mosq, void *context, int mid);

    mosquitto *m_mosq = nullptr;
    Context *m_context = nullptr;
    QMutex m_lock;               // a PUBACK can come back before mosquitto_publish returns
    QHash<int, qint64> m_cycles; // message id -> cycle id, guarded by m_lock
};

} // namespace shop
