/*
 * Prepares and starts a Mosquitto broker for tests, set up from the shop view package's own
 * snippet. prepare stages the web page with the package script, writes a password file holding the
 * press user and the viewer user, points the snippet's install paths at those copies, and picks a
 * free port for the web listener. configuration then moves the snippet's two listeners to loopback
 * ports. start runs prepare only while the snippet is still empty and then hands over to
 * TestBroker::start.
 */
#include "shopbroker.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// Waits up to a minute; only a normal exit with code 0 counts as success, and otherwise the merged
// output, prefixed with the program name, goes into error.
static bool run(const QString &program, const QStringList &arguments, QString *error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    *error = program + ": " + QString::fromLocal8Bit(process.readAll());
    return false;
}

bool ShopBroker::prepare()
{
    const QString www = folder() + "/www";
    const QString passwords = folder() + "/passwd";
    // -c creates the password file with the press user; the second call, without -c, adds the
    // viewer to it.
    if (!run(TAVRIO_SOURCE_DIR "/scripts/package-shopview", {"--stage", www}, &m_error) ||
        !run("mosquitto_passwd", {"-c", "-b", passwords, kPressUser, kPressPassword}, &m_error) ||
        !run("mosquitto_passwd", {"-b", passwords, kViewUser, kViewPassword}, &m_error))
        return false;
    QFile snippet(TAVRIO_SOURCE_DIR "/packaging/shopview/tavrio-shopview.conf");
    if (!snippet.open(QIODevice::ReadOnly)) {
        m_error = snippet.errorString();
        return false;
    }
    // The installed paths are replaced with the staged page and password file, so the broker
    // serves this test's copies.
    m_snippet = QString::fromUtf8(snippet.readAll())
                    .replace("/usr/share/tavrio-shopview/www", www)
                    .replace("/etc/mosquitto/tavrio-shopview.passwd", passwords);
    // prepare fails when freePort gives 0.
    m_webPort = freePort();
    return m_webPort != 0;
}

QString ShopBroker::configuration() const
{
    // The package's snippet, nothing changed but the ports (on loopback) and the paths.
    return QString(m_snippet)
        .replace("\nlistener 1883\n", QString("\nlistener %1 127.0.0.1\n").arg(port()))
        .replace("\nlistener 9001\n", QString("\nlistener %1 127.0.0.1\n").arg(m_webPort));
}

bool ShopBroker::start()
{
    if (m_snippet.isEmpty() && !prepare())
        return false;
    if (TestBroker::start())
        return true;
    m_error = "mosquitto did not start (its log is in the test's output)";
    return false;
}

QString ShopBroker::pageUrl(const QString &query) const
{
    return QString("http://127.0.0.1:%1/?user=%2&password=%3%4")
        .arg(m_webPort)
        .arg(kViewUser, kViewPassword, query.isEmpty() ? QString() : '&' + query);
}
