#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Mosquitto as the shop view package sets it up: the package's own snippet, its ports moved to
// free loopback ports, serving the page from a copy laid out as the package installs it, with a
// password file holding one user for the panels and one for the page. Persistent, so that a
// restart keeps retained messages and the sessions of clients that asked for one.
class ShopBroker
{
public:
    static constexpr const char *kPressUser = "press";
    static constexpr const char *kPressPassword = "press-secret";
    static constexpr const char *kViewUser = "shopview";
    static constexpr const char *kViewPassword = "view-secret";

    ShopBroker();
    ~ShopBroker();

    // Lays out the page and the configuration and starts the broker; on a restart the same ports.
    bool start();
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    int mqttPort() const { return m_mqttPort; }
    // The page with the viewer's login in its address.
    QString pageUrl(const QString &query = QString()) const;
    QString error() const { return m_error; }

    static int freePort();

private:
    bool prepare();

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_mqttPort = 0;
    int m_webPort = 0;
    QString m_error;
};
