#include "headlessbrowser.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

HeadlessBrowser::~HeadlessBrowser()
{
    stop();
}

bool HeadlessBrowser::start(int width, int height)
{
    if (!m_profile.isValid())
        return false;
    const QStringList flags{
        "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        "--disable-extensions", "--disable-default-apps", "--mute-audio",
        // A page in a headless browser counts as hidden now and then: its timers and frames
        // must run all the same.
        "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
        "--disable-backgrounding-occluded-windows",
        QString("--window-size=%1,%2").arg(width).arg(height),
        "--user-data-dir=" + m_profile.path(), "--remote-debugging-pipe"};
    QString command = "exec chromium";
    for (const QString &flag : flags)
        command += ' ' + flag;
    // The protocol on fd 3 (commands in) and 4 (answers out); the browser's own chatter to a file.
    command += " 3<&0 4>&1 0</dev/null 1>&2";
    m_process.setStandardErrorFile(m_profile.filePath("chromium.log"));
    m_process.start("sh", {"-c", command});
    return m_process.waitForStarted(10000);
}

// Processes whose command line names the profile: the browser and every helper it started.
static bool profileInUse(const QString &profile)
{
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        QFile cmdline("/proc/" + entry + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(profile.toLocal8Bit()))
            return true;
    }
    return false;
}

void HeadlessBrowser::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closed as a user closes it: its helpers end with it and nothing writes into the profile
    // once it is gone, so that the profile folder can be removed.
    call("Browser.close", {}, false, 5000);
    if (!m_process.waitForFinished(10000)) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QDeadlineTimer deadline(10000);
    while (profileInUse(m_profile.path()) && !deadline.hasExpired())
        QTest::qWait(50);
}

QJsonObject HeadlessBrowser::call(const QString &method, const QJsonObject &params, bool toPage,
                                  int ms)
{
    const int id = m_nextId++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    if (toPage)
        message.insert("sessionId", m_session);
    m_process.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0');
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        int end;
        while ((end = m_buffer.indexOf('\0')) >= 0) {
            const QJsonObject answer = QJsonDocument::fromJson(m_buffer.left(end)).object();
            m_buffer.remove(0, end + 1);
            if (answer.value("id").toInt() != id)
                continue; // an event, or the answer to an earlier call that timed out
            if (answer.contains("error")) {
                m_error = method + ": " + QJsonDocument(answer.value("error").toObject()).toJson();
                return {};
            }
            return answer.value("result").toObject();
        }
        if (m_process.state() == QProcess::NotRunning) {
            m_error = "the browser ended";
            return {};
        }
        m_process.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 100)));
        m_buffer += m_process.readAllStandardOutput();
    }
    m_error = method + ": no answer";
    return {};
}

bool HeadlessBrowser::open(const QString &url)
{
    // One page at a time: the one before is closed, with its connections.
    if (!m_target.isEmpty())
        call("Target.closeTarget", {{"targetId", m_target}}, false, 10000);
    m_target.clear();
    const QString target = call("Target.createTarget", {{"url", "about:blank"}}, false, 20000)
                               .value("targetId")
                               .toString();
    if (target.isEmpty())
        return false;
    m_target = target;
    m_session =
        call("Target.attachToTarget", {{"targetId", target}, {"flatten", true}}, false, 10000)
            .value("sessionId")
            .toString();
    if (m_session.isEmpty())
        return false;
    return !call("Page.navigate", {{"url", url}}, true, 20000).isEmpty();
}

QJsonValue HeadlessBrowser::evaluate(const QString &expression, int ms)
{
    const QJsonObject result =
        call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, true, ms);
    if (result.contains("exceptionDetails")) {
        m_error = QJsonDocument(result.value("exceptionDetails").toObject()).toJson();
        return QJsonValue(QJsonValue::Undefined);
    }
    return result.value("result").toObject().value("value");
}

bool HeadlessBrowser::waitFor(const QString &expression,
                              const std::function<bool(const QJsonValue &)> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        if (done(evaluate(expression)))
            return true;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return false;
}

bool HeadlessBrowser::screenshot(const QString &pngFile)
{
    const QByteArray data =
        QByteArray::fromBase64(call("Page.captureScreenshot", {{"format", "png"}}, true, 20000)
                                   .value("data")
                                   .toString()
                                   .toLatin1());
    QFile file(pngFile);
    return !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

bool HeadlessBrowser::setViewport(int width, int height)
{
    // Both answer with an empty result: only an error tells.
    m_error.clear();
    if (width == 0)
        call("Emulation.clearDeviceMetricsOverride", {}, true, 10000);
    else
        call("Emulation.setDeviceMetricsOverride",
             {{"width", width}, {"height", height}, {"deviceScaleFactor", 1}, {"mobile", true}},
             true, 10000);
    return m_error.isEmpty();
}
