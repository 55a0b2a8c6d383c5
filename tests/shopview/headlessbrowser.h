#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Debian's Chromium without a display, driven over the DevTools protocol on a pipe (its fd 3 and
// 4 are the process's standard input and output): no debugging port for anything else to reach,
// nothing to find out before talking to it. One page at a time.
class HeadlessBrowser
{
public:
    ~HeadlessBrowser();

    // Starts the browser; width x height is the page's viewport.
    bool start(int width = 1280, int height = 800);
    void stop();
    qint64 processId() const { return m_process.processId(); }

    // Opens url in a new page and talks to that page from then on.
    bool open(const QString &url);
    // The value of a JavaScript expression in the page (JSON-able values only); an exception
    // or no answer: an undefined value, with the reason in error().
    QJsonValue evaluate(const QString &expression, int ms = 10000);
    // Waits until done holds for the value of expression, evaluated again and again.
    bool waitFor(const QString &expression, const std::function<bool(const QJsonValue &)> &done,
                 int ms);
    bool screenshot(const QString &pngFile);
    // The open page's viewport as a device of that size would have it (0, 0: the window's own).
    bool setViewport(int width, int height);
    QString error() const { return m_error; }

private:
    QJsonObject call(const QString &method, const QJsonObject &params, bool toPage, int ms);

    QTemporaryDir m_profile;
    QProcess m_process;
    QByteArray m_buffer;
    QString m_target;
    QString m_session;
    QString m_error;
    int m_nextId = 1;
};
