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
    void changeJustBeforeTheEndIsKept_data();
    void changeJustBeforeTheEndIsKept();
};

namespace {
// Starts the panel offscreen on home, with extra settings of its environment.
void startPanel(QProcess &panel, const TestHome &home,
                const QList<QPair<QString, QString>> &extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIO_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    for (const auto &setting : extra)
        env.insert(setting.first, setting.second);
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    startTargetProgram(panel, QStringLiteral(TAVRIO_EXECUTABLE));
}
} // namespace

void TestAppSmoke::startsAndKeepsRunning()
{
    TestHome home;
    QProcess panel;
    startPanel(panel, home);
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

void TestAppSmoke::changeJustBeforeTheEndIsKept_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The panel's files are written behind its screens. A change made just before the program is
// told to end is on the disk when it has ended, even on a storage so slow that it was not
// written yet.
void TestAppSmoke::changeJustBeforeTheEndIsKept()
{
    QFETCH(int, signal);
    TestHome home;
    QProcess sim;
    QByteArray simOut;
    const QByteArray device = startSimulator(sim, QStringLiteral(TAVRIO_SIM), simOut);
    QVERIFY2(!device.isEmpty(), simOut.constData());

    QProcess panel;
    startPanel(panel, home,
               {{"TAVRIO_SERIAL_PORT", QString::fromLocal8Bit(device)},
                {"TAVRIO_STORAGE_DELAY_MS", "1500"}});
    QVERIFY(panel.waitForStarted());
    QVERIFY2(waitForOutput(sim, simOut, "rx $108=", 20000), simOut.constData());

    // A piece: the panel counts it when it reads the next status, two polls later at the most.
    simOut.clear();
    sim.write("piece\n");
    QVERIFY2(waitForOutput(sim, simOut, "piece 1\n", 5000), simOut.constData());
    simOut.clear();
    QVERIFY2(waitForOutput(sim, simOut, "rx $?\nrx $?\n", 5000), simOut.constData());
    ::kill(static_cast<pid_t>(panel.processId()), signal);
    QVERIFY(panel.waitForFinished(30000));
    const QByteArray output = panel.readAll();
    QVERIFY2(panel.exitStatus() == QProcess::NormalExit && panel.exitCode() == 0,
             output.constData());

    QCOMPARE(Ini::read(home.configDir() + "global.ini", "m_nProductionCount"), QString("1"));
    QCOMPARE(Ini::read(home.configDir() + "TechLibrary/Production/ProductionCount.ini",
                       QDate::currentDate().toString("yyyy/MM/dd")),
             QString("1"));
    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestAppSmoke)
#include "tst_app_smoke.moc"
