#include "inifile.h"
#include "targetprogram.h"
#include "testhome.h"

#include <QtTest>

#include <csignal>

// The real program, started as the panel starts it (offscreen here): it comes up, keeps
// running, and leaves in order on SIGTERM with its parameters saved.
class TestAppSmoke : public QObject
{
    Q_OBJECT
private slots:
    void startsAndKeepsRunning();
    void startsWithoutOpenGL();
};

void TestAppSmoke::startsAndKeepsRunning()
{
    TestHome home;
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIO_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    startTargetProgram(panel, QStringLiteral(TAVRIO_EXECUTABLE));
    QVERIFY(panel.waitForStarted());

    // Up: the log records the application object and the window loads without QML errors.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.file("Log/tavrio.log")), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile log(home.file("Log/tavrio.log"));
            return log.open(QIODevice::ReadOnly) && log.readAll().contains("ACppMain Construct");
        }(),
        15000);
    QVERIFY(!panel.waitForFinished(3000)); // still running
    QCOMPARE(panel.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(panel.processId()), SIGTERM);
    QVERIFY(panel.waitForFinished(15000));
    const QByteArray output = panel.readAll();
    QVERIFY2(panel.exitStatus() == QProcess::NormalExit && panel.exitCode() == 0,
             output.constData());
    QVERIFY2(!output.contains("qrc:/"), output.constData()); // no QML warnings or errors
    QVERIFY(QFileInfo(home.configDir() + "global.ini").isFile());
    // The watchdog is closed with its magic character, after the parameters were saved: a stop
    // of the service must not reset the board.
    QVERIFY2(home.journal().endsWith("watchdog <- V\nwatchdog closed\n"),
             qPrintable(home.journal()));
    const int saved = output.indexOf("parameters saved");
    QVERIFY2(saved >= 0 && saved < output.indexOf("watchdog closed"), output.constData());
}

void TestAppSmoke::startsWithoutOpenGL()
{
    // Offscreen and without a display there is no OpenGL; nobody names the software renderer.
    TestHome home;
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIO_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QT_QUICK_BACKEND");
    env.remove("QMLSCENE_DEVICE");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    panel.start(QStringLiteral(TAVRIO_EXECUTABLE), QStringList());
    QVERIFY(panel.waitForStarted());

    QByteArray output;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     output += panel.readAll();
                     return output.contains("software renderer") ||
                            panel.state() != QProcess::Running;
                 },
                 20000),
             output.constData());
    QVERIFY2(!panel.waitForFinished(3000), (output + panel.readAll()).constData()); // not aborted
    ::kill(static_cast<pid_t>(panel.processId()), SIGTERM);
    QVERIFY(panel.waitForFinished(15000));
    output += panel.readAll();
    QVERIFY2(panel.exitStatus() == QProcess::NormalExit && panel.exitCode() == 0,
             output.constData());
    QVERIFY2(!output.contains("OpenGL context for format"), output.constData());
}

QTEST_GUILESS_MAIN(TestAppSmoke)
#include "tst_app_smoke.moc"
