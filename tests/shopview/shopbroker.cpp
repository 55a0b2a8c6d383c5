#include "shopbroker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

ShopBroker::ShopBroker() = default;

ShopBroker::~ShopBroker()
{
    stop();
}

int ShopBroker::freePort()
{
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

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
    const QString www = m_dir.filePath("www");
    const QString passwords = m_dir.filePath("passwd");
    if (!run(TAVRIO_SOURCE_DIR "/scripts/package-shopview", {"--stage", www}, &m_error) ||
        !run("mosquitto_passwd", {"-c", "-b", passwords, kPressUser, kPressPassword}, &m_error) ||
        !run("mosquitto_passwd", {"-b", passwords, kViewUser, kViewPassword}, &m_error))
        return false;
    QFile snippet(TAVRIO_SOURCE_DIR "/packaging/shopview/tavrio-shopview.conf");
    if (!snippet.open(QIODevice::ReadOnly))
        return false;
    m_mqttPort = freePort();
    m_webPort = freePort();
    QString config = QString::fromUtf8(snippet.readAll());
    config.replace("\nlistener 1883\n", QString("\nlistener %1 127.0.0.1\n").arg(m_mqttPort))
        .replace("\nlistener 9001\n", QString("\nlistener %1 127.0.0.1\n").arg(m_webPort))
        .replace("/usr/share/tavrio-shopview/www", www)
        .replace("/etc/mosquitto/tavrio-shopview.passwd", passwords);
    // Run as this user: the temporary folder is not the broker user's to read.
    const passwd *me = getpwuid(geteuid());
    config += QString("\nuser %1\npersistence true\npersistence_location %2/\n")
                  .arg(QString::fromLocal8Bit(me ? me->pw_name : "root"), m_dir.path());
    QFile file(m_dir.filePath("mosquitto.conf"));
    return file.open(QIODevice::WriteOnly) && file.write(config.toUtf8()) > 0;
}

static bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(500);
}

bool ShopBroker::start()
{
    if (!m_dir.isValid() || (m_mqttPort == 0 && !prepare()))
        return false;
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_dir.filePath("mosquitto.log"), QIODevice::Append);
    m_process.start("mosquitto", {"-c", m_dir.filePath("mosquitto.conf")});
    if (!m_process.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_process.state() == QProcess::NotRunning)
            break;
        if (listening(m_mqttPort) && listening(m_webPort))
            return true;
        QTest::qWait(50);
    }
    QFile log(m_dir.filePath("mosquitto.log"));
    log.open(QIODevice::ReadOnly);
    m_error = "mosquitto did not start: " + QString::fromLocal8Bit(log.readAll());
    return false;
}

void ShopBroker::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // As a service manager ends it: the broker saves its persistent state and exits.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString ShopBroker::pageUrl(const QString &query) const
{
    return QString("http://127.0.0.1:%1/?user=%2&password=%3%4")
        .arg(m_webPort)
        .arg(kViewUser, kViewPassword, query.isEmpty() ? QString() : '&' + query);
}
