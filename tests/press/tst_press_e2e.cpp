#include "baseparameter.h"
#include "inifile.h"
#include "targetprogram.h"
#include "testhome.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>

// The real panel, offscreen, against the controller simulator on a pseudo-terminal: the
// start-up batch goes over the wire and a piece pressed on the controller is counted.
class TestPressEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void panelDrivesSimulatedController();
    void cycleCutOffByKillIsInterrupted();
};

namespace {
// The simulator's lines with a line repeated right after itself counted once: the panel sends a
// line again on every tick until the acknowledgement is read, which a busy machine may delay.
QByteArray withoutRepeats(const QByteArray &output)
{
    QByteArray result;
    QByteArray previous;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &line : lines) {
        if (!result.isEmpty() && line == previous)
            continue;
        result += line + '\n';
        previous = line;
    }
    return result;
}

void startPanel(QProcess &panel, const TestHome &home, const QByteArray &device)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIO_HOME", home.path());
    env.insert("TAVRIO_SERIAL_PORT", QString::fromLocal8Bit(device));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::MergedChannels);
    startTargetProgram(panel, QStringLiteral(TAVRIO_EXECUTABLE));
}

// The results of the cycles on record, oldest first, read as another program would.
QStringList cycleResults(const QString &file)
{
    QStringList results;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "reader");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (QFileInfo::exists(file) && db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT result FROM cycles ORDER BY id")) {
                while (query.next())
                    results << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase("reader");
    return results;
}
} // namespace

void TestPressEndToEnd::panelDrivesSimulatedController()
{
    TestHome home;
    QVERIFY(QDir().mkpath(home.configDir() + "TechLibrary/Production"));
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nDestTemperature", "160");
    para->set_para("m_nDestTimer", "1");
    para->set_para("m_dTempPID_P", "20");
    QVERIFY(para->save());

    QProcess sim;
    QByteArray simOut;
    const QByteArray device = startSimulator(sim, QStringLiteral(TAVRIO_SIM), simOut);
    QVERIFY2(device.startsWith("/dev/"), simOut.constData());

    QProcess panel;
    startPanel(panel, home, device);
    QVERIFY(panel.waitForStarted());

    // The start-up batch, in order, each line accepted by the controller's checksum check. The
    // work screen's set-points, decided while the batch waits, take the places of the stored ones.
    QVERIFY2(waitForOutput(sim, simOut, "rx $108=0\n", 20000), simOut.constData());
    QVERIFY2(QString::fromLatin1(withoutRepeats(simOut))
                 .contains(QRegularExpression(QStringLiteral(
                     "rx \\$100=\\d+\nrx \\$102=\\d+\nrx \\$106=0\nrx \\$107=20\nrx \\$108=0\n"))),
             simOut.constData());
    QVERIFY(!simOut.contains("rx-bad"));

    // The controller finishes a piece: the panel counts it and records it.
    sim.write("piece\n");
    const QString global = home.configDir() + "global.ini";
    QTRY_COMPARE_WITH_TIMEOUT(Ini::read(global, "m_nProductionCount"), QString("1"), 10000);
    QCOMPARE(Ini::read(global, "m_nSerialisOpen"), QString("1"));
    const QString records = home.configDir() + "TechLibrary/Production/ProductionCount.ini";
    QTRY_COMPARE(Ini::read(records, QDate::currentDate().toString("yyyy/MM/dd")), QString("1"));

    // The controller's counter jumps, then the controller restarts from 0: every later piece
    // still counts, the jump and the restart add nothing.
    sim.write("jump 5\n");
    // Two status answers later the panel has seen the jump; only then the next piece.
    QVERIFY(waitForOutput(sim, simOut, "ok jump 5\nrx $?\nrx $?\n", 5000));
    sim.write("piece\n");
    QTRY_COMPARE_WITH_TIMEOUT(Ini::read(global, "m_nProductionCount"), QString("2"), 10000);
    sim.write("restart\n");
    QVERIFY(waitForOutput(sim, simOut, "ok restart\nrx $?\nrx $?\n", 5000));
    sim.write("piece\n");
    QTRY_COMPARE_WITH_TIMEOUT(Ini::read(global, "m_nProductionCount"), QString("3"), 10000);
    QTRY_COMPARE(Ini::read(records, QDate::currentDate().toString("yyyy/MM/dd")), QString("3"));

    ::kill(static_cast<pid_t>(panel.processId()), SIGTERM);
    QVERIFY(panel.waitForFinished(15000));
    const QByteArray output = panel.readAll();
    QVERIFY2(panel.exitStatus() == QProcess::NormalExit && panel.exitCode() == 0,
             output.constData());
    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
}

void TestPressEndToEnd::cycleCutOffByKillIsInterrupted()
{
    TestHome home;
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nDestTemperature", "160");
    para->set_para("m_nDestTimer", "6");
    QVERIFY(para->save());
    const QString history = home.configDir() + "history.db";

    QProcess sim;
    QByteArray simOut;
    const QByteArray device = startSimulator(sim, QStringLiteral(TAVRIO_SIM), simOut);
    QVERIFY2(!device.isEmpty(), simOut.constData());

    QProcess panel;
    startPanel(panel, home, device);
    QVERIFY(panel.waitForStarted());
    QVERIFY2(waitForOutput(sim, simOut, "rx $108=", 20000), simOut.constData());
    // The panel has seen the controller at rest.
    simOut.clear();
    QVERIFY2(waitForOutput(sim, simOut, "rx $?\nrx $?\n", 20000), simOut.constData());

    // A cycle started at the press is on record while it runs; the panel dies in the middle.
    sim.write("start\n");
    QTRY_COMPARE_WITH_TIMEOUT(cycleResults(history), QStringList{"open"}, 10000);
    ::kill(static_cast<pid_t>(panel.processId()), SIGKILL);
    QVERIFY(panel.waitForFinished(10000));

    // The next start closes it as interrupted; the rest of that cycle, still running on the
    // controller, is no new cycle.
    QProcess again;
    startPanel(again, home, device);
    QVERIFY(again.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(cycleResults(history), QStringList{"interrupted"}, 20000);
    // The controller finishes that cycle and the panel sees it at rest; the next one is recorded
    // whole. The new panel's start-up lines may still be arriving meanwhile (slow under
    // emulation), so only two polls after each event are waited for, not a fixed sequence.
    sim.write("piece\n");
    simOut.clear();
    QVERIFY2(waitForOutput(sim, simOut, "ok piece\n", 20000), simOut.constData());
    simOut.clear();
    QVERIFY2(waitForOutput(sim, simOut, "rx $?\nrx $?\n", 20000), simOut.constData());
    sim.write("start\n");
    QVERIFY2(waitForOutput(sim, simOut, "ok start\n", 20000), simOut.constData());
    QTRY_COMPARE_WITH_TIMEOUT(cycleResults(history), (QStringList{"interrupted", "open"}), 20000);
    sim.write("piece\n");
    QTRY_COMPARE_WITH_TIMEOUT(cycleResults(history), (QStringList{"interrupted", "completed"}),
                              20000);

    ::kill(static_cast<pid_t>(again.processId()), SIGTERM);
    QVERIFY(again.waitForFinished(15000));
    sim.write("quit\n");
    QVERIFY(sim.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestPressEndToEnd)
#include "tst_press_e2e.moc"
