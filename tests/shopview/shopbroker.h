#pragma once

#include "testbroker.h"

#include <QString>

// Mosquitto as the shop view package sets it up: the package's own snippet, its two ports moved
// to free loopback ports, serving the page from a copy laid out as the package installs it, with
// a password file holding one user for the panels and one for the page.
class ShopBroker : public TestBroker
{
public:
    static constexpr const char *kPressUser = "press";
    static constexpr const char *kPressPassword = "press-secret";
    static constexpr const char *kViewUser = "shopview";
    static constexpr const char *kViewPassword = "view-secret";

    // Lays out the page and the password file once, then starts the broker.
    bool start();
    int mqttPort() const { return port(); }
    // The page with the viewer's login in its address.
    QString pageUrl(const QString &query = QString()) const;
    QString error() const { return m_error; }

protected:
    QString configuration() const override;
    QList<int> ports() const override { return {port(), m_webPort}; }

private:
    bool prepare();

    int m_webPort = 0;
    QString m_snippet;
    QString m_error;
};
