#pragma once

#include "shoppublisher.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// The shop view on the panel: the publisher's settings in the panel's files ("Config/shop.ini",
// the CA certificate beside it), the press's state gathered from the controller's signals and the
// parameters, the connection sign for the top bar and the operator's one message per outage. The
// screens reach it as the context object "cpp_shop".
class ShopService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY settingsChanged)
    Q_PROPERTY(QString host READ host NOTIFY settingsChanged)
    Q_PROPERTY(int port READ port NOTIFY settingsChanged)
    Q_PROPERTY(bool tls READ tls NOTIFY settingsChanged)
    Q_PROPERTY(QString user READ user NOTIFY settingsChanged)
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY settingsChanged)
    Q_PROPERTY(QString press READ press NOTIFY settingsChanged)
    Q_PROPERTY(bool hasCertificate READ hasCertificate NOTIFY settingsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
public:
    static constexpr int kPlainPort = 1883;
    static constexpr int kTlsPort = 8883;

    explicit ShopService(const QString &techPath, QObject *parent = nullptr);

    static QString settingsFile();
    static QString certificateFile();
    // What the stored settings say; the press's name defaults to the network name.
    static ShopSettings load();

    bool enabled() const { return m_publisher.settings().enabled; }
    QString host() const { return m_publisher.settings().host; }
    int port() const { return m_publisher.settings().port; }
    bool tls() const { return m_publisher.settings().tls; }
    QString user() const { return m_publisher.settings().user; }
    bool hasPassword() const { return !m_publisher.settings().password.isEmpty(); }
    QString press() const { return m_publisher.settings().press; }
    bool hasCertificate() const;
    bool connected() const { return m_publisher.isConnected(); }
    ShopPublisher &publisher() { return m_publisher; }

    // Stores and applies the settings. The password is never shown back: an empty one keeps the
    // stored password unless clearPassword is set. A port out of range takes the default.
    Q_INVOKABLE void save(bool enabled, const QString &host, int port, bool tls,
                          const QString &user, const QString &password, bool clearPassword,
                          const QString &press);
    // The certificate files (".crt", ".pem") at the top of the USB stick.
    Q_INVOKABLE QStringList stick_certificates() const;
    // Copies one of them into the panel's configuration, off the event thread; answered by
    // certificate_taken(ok).
    Q_INVOKABLE void take_certificate(const QString &name);

signals:
    void settingsChanged();
    void connectedChanged();
    void certificate_taken(bool ok);

private:
    void apply(const ShopSettings &settings);
    void onAlarm(int code);
    void refresh();

    QString m_techPath;
    ShopPublisher m_publisher;
    ShopState m_state;
    bool m_pressing = false;
    bool m_emergency = false;
    bool m_silent = false;
    int m_alarm = 0;    // the alarm standing, 0 none
    QTimer m_alarmOver; // an alarm not reported again within this is over
    QTimer m_tick;      // material, user and set-points change without a signal of their own
    bool m_copying = false;
};
