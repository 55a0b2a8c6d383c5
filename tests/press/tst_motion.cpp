#include "baseparameter.h"
#include "controllerlines.h"
#include "inifile.h"
#include "ptypeer.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "testhome.h"
#include "vevodaramotion.h"
#include "vevodaraserial.h"

#include <QtTest>

#include <algorithm>

#include <memory>

using ControllerDouble::statusLine;

namespace {
// The bodies of the lines written, a line resent before its acknowledgement was read counted
// once: the protocol guarantees order and at-least-once, not how often a line goes out.
QStringList bodies(const QList<QByteArray> &lines)
{
    QStringList out;
    for (const QByteArray &line : lines) {
        const QString body = QString::fromLatin1(line.left(line.lastIndexOf('*')));
        if (out.isEmpty() || out.last() != body)
            out << body;
    }
    return out;
}

QString today()
{
    return QDate::currentDate().toString("yyyy/MM/dd");
}

QStringList g_warnings;
void recordWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}
} // namespace

class TestMotion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startWritesSetPointsThenPolls();
    void commands_data();
    void commands();
    void setPointsFromFilesStayInRange_data();
    void setPointsFromFilesStayInRange();
    void idleSleepAndWakeUp();
    void calibratesPressure();
    void recordsPieces();
    void keepsThirtyDays();
    void damagedRecordFileKeepsReadableDays();
    void clearsCount();
    void latestSetPointsReachASilentController();
    void tapStormDuringSilenceEndsWithTheNewestValues();
    void controllerIsBroughtBackToThePanelsSetPoints_data();
    void controllerIsBroughtBackToThePanelsSetPoints();
    void startAfterAControllerRestartRunsThePanelsTime();
    void serviceOperationsByName();

private:
    void start();
    // Sends a screen command and returns the lines it wrote, once the poll is back.
    QStringList run(const QString &command);
    void send(const QString &command) { BaseModule::deliver("VevOdaraMotion", command); }
    VevOdaraSerial *link() const { return m_motion->m_pVevOdaraSerial; }
    // Everything queued has gone out and the link polls.
    bool linkIdle() const { return !link()->isWriting() && link()->sendQueue().size() == 0; }
    // From now on the peer reports m_registers in every status line and, when `keeps`, keeps the
    // destination and the pressing time it is written, as the board does.
    void reportRegisters(bool keeps);
    QMap<int, QByteArray> m_registers;

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RecordingBoard> m_board;
    std::unique_ptr<PtyPeer> m_peer;
    std::unique_ptr<VevOdaraMotion> m_motion;
    QString m_records;
};

void TestMotion::init()
{
    m_home = std::make_unique<TestHome>();
    m_board = std::make_unique<RecordingBoard>();
    QVERIFY(QDir().mkpath(m_home->configDir() + "TechLibrary/Production"));
    m_records = m_home->configDir() + "TechLibrary/Production/ProductionCount.ini";
    m_peer = std::make_unique<PtyPeer>();
    m_peer->autoAckMs = 0;
    qputenv("TAVRIO_SERIAL_PORT", m_peer->path().toLocal8Bit());
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nDestTemperature", "180");
    para->set_para("m_nDestTimer", "15");
    para->set_para("m_dTemperatureOffset", "0");
    para->set_para("m_dTempPID_P", "20");
    para->set_para("m_dTempPID_S", "5");
}

void TestMotion::cleanup()
{
    m_motion.reset();
    m_peer.reset();
    m_board.reset();
    m_home.reset();
    qunsetenv("TAVRIO_SERIAL_PORT");
}

void TestMotion::start()
{
    m_motion = std::make_unique<VevOdaraMotion>();
    m_motion->m_nStartPauseMs = 0;
    m_motion->m_nStopPauseMs = 0;
    m_motion->init();
    QTRY_VERIFY(m_peer->lines.contains("$?"));
}

QStringList TestMotion::run(const QString &command)
{
    m_peer->lines.clear();
    send("Qml##" + command);
    // The batch, then the poll again (twice, so that an empty batch has had its chance).
    if (!QTest::qWaitFor([this] { return m_peer->lines.count("$?") >= 2; }, 5000))
        return {"(the poll did not come back)"};
    return bodies(m_peer->writes());
}

void TestMotion::startWritesSetPointsThenPolls()
{
    start();
    QCOMPARE(bodies(m_peer->writes()),
             QStringList({"$100=1800", "$102=15", "$106=0", "$107=20", "$108=5"}));
    // The poll starts after the last line.
    QVERIFY(m_peer->lines.indexOf("$?") > m_peer->lines.lastIndexOf("$108=5*21"));
    QCOMPARE(m_motion->try_get_ini_para("m_nTempUp", ""), QString("1"));
    QCOMPARE(m_board->actions.value(0),
             QString("ifconfig eth0 192.168.0.11 netmask 255.255.255.0"));
    QVERIFY(m_board->actions.contains(
        "chmod 777 " + m_board->path("/home/rvk/Public/QZLaser/Config/TechLibrary") + " -R"));
    QVERIFY(QFileInfo(m_records).isFile());
}

void TestMotion::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("set_para") << "set_para"
                              << QStringList{"$100=1800", "$102=15", "$106=0", "$107=20", "$108=5"};
    QTest::newRow("set_temperature") << "set_temperature" << QStringList{"$100=1800", "$106=0"};
    QTest::newRow("set_time") << "set_time" << QStringList{"$102=15"};
    QTest::newRow("set_DestTimer") << "set_DestTimer##25" << QStringList{"$102=25"};
    QTest::newRow("set_DestTimer 0") << "set_DestTimer##0" << QStringList{};
    QTest::newRow("set_DestTimer without value") << "set_DestTimer" << QStringList{};
    QTest::newRow("set_DestTimer not a number") << "set_DestTimer##abc" << QStringList{};
    QTest::newRow("ChangeMaterialPara")
        << "ChangeMaterialPara##160##20" << QStringList{"$100=1600", "$102=20"};
    QTest::newRow("autostart") << "autostart" << QStringList{"M190"};
    QTest::newRow("autostop") << "autostop" << QStringList{"M200"};
    QTest::newRow("run_Bee") << "run_Bee" << QStringList{"$109=1"};
    QTest::newRow("CountBee false") << "CountBee##false" << QStringList{"$111=0"};
    QTest::newRow("CountBee true") << "CountBee##true" << QStringList{"$111=1"};
    QTest::newRow("unknown verb") << "set_time#5" << QStringList{};
}

void TestMotion::commands()
{
    QFETCH(QString, command);
    QFETCH(QStringList, written);
    start();
    QCOMPARE(run(command), written);
}

void TestMotion::setPointsFromFilesStayInRange_data()
{
    // Values as a hand-edited store, material file or pack may carry them; whatever the source,
    // the controller only ever gets finite numbers within what it accepts.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("temperature far too high")
        << "m_nDestTemperature"
        << "5000"
        << "set_temperature" << QStringList{"$100=2200", "$106=0"};
    QTest::newRow("temperature below zero") << "m_nDestTemperature"
                                            << "-40"
                                            << "set_temperature" << QStringList{"$100=0", "$106=0"};
    QTest::newRow("temperature not a number") << "m_nDestTemperature"
                                              << "nan"
                                              << "set_temperature" << QStringList{"$106=0"};
    QTest::newRow("temperature infinite") << "m_nDestTemperature"
                                          << "inf"
                                          << "set_temperature" << QStringList{"$106=0"};
    QTest::newRow("time negative") << "m_nDestTimer"
                                   << "-5"
                                   << "set_time" << QStringList{"$102=1"};
    QTest::newRow("time beyond an int") << "m_nDestTimer"
                                        << "99999999999"
                                        << "set_time" << QStringList{"$102=1"};
    QTest::newRow("time too long") << "m_nDestTimer"
                                   << "5000"
                                   << "set_time" << QStringList{"$102=999"};
    QTest::newRow("offset too large") << "m_dTemperatureOffset"
                                      << "900"
                                      << "set_temperature" << QStringList{"$100=1800", "$106=50"};
    QTest::newRow("regulation values at start")
        << "m_dTempPID_P"
        << "0"
        << "set_para" << QStringList{"$100=1800", "$102=15", "$106=0", "$107=1", "$108=5"};
    QTest::newRow("screen command with an odd time")
        << ""
        << ""
        << "ChangeMaterialPara##160##20x" << QStringList{"$100=1600"};
    QTest::newRow("screen command smuggling a line")
        << ""
        << ""
        << "ChangeMaterialPara##160##20\n$135=5" << QStringList{"$100=1600"};
}

void TestMotion::setPointsFromFilesStayInRange()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, command);
    QFETCH(QStringList, written);
    start();
    if (!key.isEmpty())
        GlobalPara::get_instance()->set_para(key, value);
    // A line sent again before its acknowledgement came (a busy machine) is the same write.
    QStringList sent = run(command);
    sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
    QVERIFY2(sent == written, qPrintable(sent.join(", ")));
}

void TestMotion::idleSleepAndWakeUp()
{
    m_motion = std::make_unique<VevOdaraMotion>();
    m_motion->m_nStartPauseMs = 0;
    m_motion->m_nStopPauseMs = 0;
    m_motion->m_nTimeLenE05 = 2; // an hour in under a second
    QSignalSpy errors(QmlSignal::get_instance(), &QmlSignal::update_vevodara_ErrorMsg);
    // Once asleep, tick well apart as the real 10 s tick does: each tick's empty batch pauses
    // 50 ms and restarts the 100 ms send timer, which would never fire under faster ticks.
    connect(QmlSignal::get_instance(), &QmlSignal::update_vevodara_ErrorMsg, m_motion.get(),
            [this](int code) {
                if (code == 5)
                    m_motion->m_timerE05->setInterval(300);
            });
    m_motion->init();

    QTRY_VERIFY_WITH_TIMEOUT(errors.contains({5}), 10000);
    QCOMPARE(errors.count({0}), 360); // 360 quiet ticks first
    const int sleptAt = errors.count();
    QTRY_VERIFY(errors.count() >= sleptAt + 5);
    m_motion->m_timerE05->stop();
    QTRY_VERIFY(m_peer->lines.lastIndexOf("$?") > m_peer->lines.lastIndexOf("$135=1*31"));
    QCOMPARE(bodies(m_peer->writes()).count("$135=1"), 1); // put to sleep once
    QCOMPARE(m_motion->m_nE05Std, 1);

    // Any activity wakes the controller with the set-points.
    m_peer->lines.clear();
    m_motion->set_ini_para("m_nDestTemperature", "180.5");
    QCOMPARE(run("ResetE05Count"), QStringList({"$100=1805", "$102=15", "$106=0"}));
    QCOMPARE(m_motion->m_nE05Std, 0);
    QCOMPARE(m_motion->m_nTimeOutE05, 0);
    QCOMPARE(run("ResetE05Count"), QStringList{}); // awake: nothing to write
    QCOMPARE(run("E05##0"), QStringList({"$100=1805", "$102=15", "$106=0"}));
}

void TestMotion::calibratesPressure()
{
    start();
    // The gauge's reading as the controller reports it, in hexadecimal.
    const auto gaugeReads = [this](const QByteArray &hex, qint64 reading) {
        m_peer->statusAnswer = statusLine({{105, hex}});
        QTRY_COMPARE(link()->pressReading(), reading);
    };
    gaugeReads("804A86", 8407686);
    send("Qml##CalibPressure##0");
    QCOMPARE(m_motion->try_get_ini_para("m_nTareValue", ""), QString("8407686"));
    QCOMPARE(link()->status().m_nTareValue, 8407686);

    m_motion->set_ini_para("m_dCalibWeight", "20");
    gaugeReads("82FB40", 8584000);
    send("Qml##CalibPressure##1");
    const QString ratio = QString::number((20 - 0.05) / 176314, 'g', 6);
    QCOMPARE(m_motion->try_get_ini_para("m_dADCratio", ""), ratio);
    QCOMPARE(link()->status().m_dADCratio, ratio.toDouble());

    // No load since the tare: the old ratio stays.
    gaugeReads("804A86", 8407686);
    send("Qml##CalibPressure##1");
    QCOMPARE(m_motion->try_get_ini_para("m_dADCratio", ""), ratio);
    QCOMPARE(link()->status().m_dADCratio, ratio.toDouble());
}

void TestMotion::recordsPieces()
{
    // Stale lock companions of the record file go at start, however young.
    const QString folder = m_home->configDir() + "TechLibrary/Production/";
    for (const char *name : {"ProductionCount.ini.lock", "ProductionCount.ini.lock.rmlock"}) {
        QFile lock(folder + name);
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    start();
    QVERIFY(!QFile::exists(folder + "ProductionCount.ini.lock"));
    QVERIFY(!QFile::exists(folder + "ProductionCount.ini.lock.rmlock"));

    // First piece after installation, then a second: through the link from the status line.
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::update_vevodara_workcount);
    m_peer->statusAnswer = statusLine({{122, "1"}});
    QTRY_COMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("1"));
    QCOMPARE(m_motion->try_get_ini_para("m_curDate", ""),
             QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(m_motion->try_get_ini_para("m_nTodayProduNum", ""), QString("1"));
    m_peer->statusAnswer = statusLine({{122, "2"}});
    QTRY_COMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("2"));
    QCOMPARE(m_motion->m_nTodayProduNum, 2);
    QCOMPARE(Ini::read(m_records, today()), QString("2"));
    QVERIFY(shown.contains({2.0}));
}

void TestMotion::damagedRecordFileKeepsReadableDays()
{
    // An unclosed quote once made the settings reader swallow every later line, so the next
    // piece rewrote the file without the days after it.
    QFile file(m_records);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[2026]\n01\\05=4\n01\\06=\"7\n\x01\x02junk\n01\\07=9\n[2026\n01\\08=2\n");
    file.close();
    start();
    m_peer->statusAnswer = statusLine({{122, "1"}});
    QTRY_COMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("1"));
    const QMap<QString, QString> kept = Ini::readAll(m_records);
    QCOMPARE(kept.value("2026/01/05"), QString("4"));
    QCOMPARE(kept.value("2026/01/07"), QString("9"));
    QCOMPARE(kept.value("2026/01/08"), QString("2"));
    QCOMPARE(kept.value(today()), QString("1"));
}

void TestMotion::keepsThirtyDays()
{
    QMap<QString, QString> old;
    const QDate first = QDate::currentDate().addDays(-60);
    for (int i = 0; i < 30; ++i)
        old.insert(first.addDays(2 * i).toString("yyyy/MM/dd"), QString::number(i + 1));
    old.insert("note", "kept");
    QVERIFY(Ini::replaceAll(m_records, old));
    start();

    send("VevOdaraSerial##UpdateProductionData##7");
    const QMap<QString, QString> after = Ini::readAll(m_records);
    QCOMPARE(after.size(), 31); // 30 days and the note
    QVERIFY(!after.contains(first.toString("yyyy/MM/dd")));
    QVERIFY(after.contains(first.addDays(2).toString("yyyy/MM/dd")));
    QCOMPARE(after.value(today()), QString("1"));
    QCOMPARE(after.value("note"), QString("kept"));
    QCOMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("7"));
}

void TestMotion::clearsCount()
{
    start();
    link()->setProductionCount(4);
    send("VevOdaraSerial##UpdateProductionData##5");
    QVERIFY(!Ini::readAll(m_records).isEmpty());
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::update_vevodara_workcount);

    QCOMPARE(run("clearcount"), QStringList{"$122=0"});
    QCOMPARE(shown.value(0).value(0).toDouble(), 0.0);
    QVERIFY(QFileInfo(m_records).isFile());
    QCOMPARE(QFileInfo(m_records).size(), 0);
    QCOMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("0"));
    QCOMPARE(m_motion->try_get_ini_para("m_nTodayProduNum", ""), QString("0"));

    // The controller's counter restarts at 1: that counts.
    m_peer->statusAnswer = statusLine({{122, "1"}});
    QTRY_COMPARE(m_motion->try_get_ini_para("m_nProductionCount", ""), QString("1"));
    QCOMPARE(Ini::read(m_records, today()), QString("1"));
}

void TestMotion::latestSetPointsReachASilentController()
{
    start();
    // The controller stops answering; meanwhile the operator changes the material 110 times.
    m_peer->autoAckMs = -1;
    QSignalSpy silent(QmlSignal::get_instance(), &QmlSignal::update_vevodara_noanswer);
    QTRY_VERIFY_WITH_TIMEOUT(silent.contains({true}), 10000);
    for (int i = 1; i <= 110; ++i)
        send(QStringLiteral("Qml##ChangeMaterialPara##%1##%2").arg(100 + i).arg(i));

    // It answers again: the last choice is what it ends up with.
    m_peer->lines.clear();
    m_peer->autoAckMs = 0;
    m_peer->statusAnswer = statusLine({{99, "250"}});
    QTRY_VERIFY_WITH_TIMEOUT(linkIdle(), 30000);
    const QStringList written = bodies(m_peer->writes());
    QCOMPARE(written.filter("$100=").last(), QString("$100=2100"));
    QCOMPARE(written.filter("$102=").last(), QString("$102=110"));
    QVERIFY(silent.last() == QVariantList{false});
}

void TestMotion::reportRegisters(bool keeps)
{
    m_peer->statusAnswer = statusLine(m_registers);
    connect(m_peer.get(), &PtyPeer::lineReceived, this, [this, keeps](const QByteArray &line) {
        QByteArray body;
        if (!keeps || !ControllerDouble::checkFrame(line, &body))
            return;
        const int reg = ControllerProtocol::writtenRegister(QString::fromLatin1(body));
        if (reg == ControllerProtocol::DestTemperature || reg == ControllerProtocol::DestTime) {
            m_registers[reg] = body.mid(body.indexOf('=') + 1);
            if (!m_peer->statusAnswer.isEmpty())
                m_peer->statusAnswer = statusLine(m_registers);
        }
    });
}

void TestMotion::tapStormDuringSilenceEndsWithTheNewestValues()
{
    start();
    m_registers = {{99, "1500"}, {100, "1800"}, {102, "15"}};
    reportRegisters(true);
    // The controller falls silent; the operator taps temperature + and time + 250 times each.
    m_peer->autoAckMs = -1;
    m_peer->statusAnswer.clear();
    QSignalSpy silent(QmlSignal::get_instance(), &QmlSignal::update_vevodara_noanswer);
    QTRY_VERIFY_WITH_TIMEOUT(silent.contains({true}), 10000);
    const int pollsBefore = m_peer->count("$?");
    GlobalPara *para = GlobalPara::get_instance();
    for (int i = 1; i <= 250; ++i) {
        para->set_para("m_nDestTemperature", QString::number(100 + i * 0.2));
        send("Qml##set_temperature");
        para->set_para("m_nDestTimer", QString::number(10 + i / 5));
        send("Qml##set_time");
        QTest::qWait(10);
    }
    // The taps did not hold the link up: it kept asking for the status.
    QVERIFY2(m_peer->count("$?") > pollsBefore, qPrintable(QString::number(pollsBefore)));

    // It answers again: its registers end at the newest values, and only a handful of lines
    // went out for 500 taps.
    m_peer->lines.clear();
    m_peer->autoAckMs = 0;
    m_peer->statusAnswer = statusLine(m_registers);
    QTRY_VERIFY_WITH_TIMEOUT(linkIdle(), 20000);
    QCOMPARE(m_registers.value(100), QByteArray("1500"));
    QCOMPARE(m_registers.value(102), QByteArray("60"));
    const QStringList written = bodies(m_peer->writes());
    QCOMPARE(written.filter("$100=").last(), QString("$100=1500"));
    QCOMPARE(written.filter("$102=").last(), QString("$102=60"));
    QVERIFY2(written.size() <= 6, qPrintable(written.join(' ')));
}

void TestMotion::controllerIsBroughtBackToThePanelsSetPoints_data()
{
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<QByteArray>("time");
    QTest::addColumn<bool>("keeps");
    QTest::newRow("agrees") << QByteArray("1800") << QByteArray("15") << true;
    QTest::newRow("restarted") << QByteArray("0") << QByteArray("0") << true;
    QTest::newRow("lost the time") << QByteArray("1800") << QByteArray("25") << true;
    QTest::newRow("keeps forgetting") << QByteArray("0") << QByteArray("0") << false;
}

void TestMotion::controllerIsBroughtBackToThePanelsSetPoints()
{
    QFETCH(QByteArray, destination);
    QFETCH(QByteArray, time);
    QFETCH(bool, keeps);
    start(); // the panel's set-points: 180 °C, 15 s
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    m_peer->lines.clear();
    m_registers = {{99, "1795"}, {100, destination}, {102, time}};
    reportRegisters(keeps);
    QElapsedTimer clock;
    clock.start();
    // Four seconds of status lines.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->count("$?") >= 20, 20000);
    const qint64 elapsed = clock.elapsed();
    const QStringList written = bodies(m_peer->writes());
    const QStringList corrections = g_warnings.filter("writing the panel's set-points again");
    if (destination == "1800" && time == "15") {
        QCOMPARE(written, QStringList());
        QCOMPARE(corrections, QStringList());
        return;
    }
    QCOMPARE(corrections.size(), 1); // once per episode, however often it is written
    if (destination != "1800")
        QVERIFY(written.contains("$100=1800"));
    if (time != "15")
        QVERIFY(written.contains("$102=15"));
    if (keeps) {
        QCOMPARE(m_registers.value(100), QByteArray("1800"));
        QCOMPARE(m_registers.value(102), QByteArray("15"));
        QCOMPARE(written.count("$102=15"), 1);
    } else {
        // Written again and again, but not more than once a second.
        QVERIFY(written.count("$102=15") >= 2);
        QVERIFY2(written.count("$102=15") <= elapsed / 1000 + 1,
                 qPrintable(QString("%1 in %2 ms").arg(written.count("$102=15")).arg(elapsed)));
    }
}

void TestMotion::startAfterAControllerRestartRunsThePanelsTime()
{
    start();
    // The controller restarted and reports no set-points; the operator presses start at once.
    m_registers = {{99, "1795"}, {100, "0"}, {102, "0"}};
    reportRegisters(true);
    QSignalSpy time(QmlSignal::get_instance(), &QmlSignal::update_cur_dest_time);
    QTRY_VERIFY(time.contains({0}));
    m_peer->lines.clear();
    send("Qml##autostart");
    QTRY_VERIFY(m_peer->count("M190*117") > 0);
    const QStringList written = bodies(m_peer->writes());
    const int start = written.indexOf("M190");
    QVERIFY2(written.indexOf("$102=15") >= 0 && written.indexOf("$102=15") < start &&
                 written.indexOf("$100=1800") >= 0 && written.indexOf("$100=1800") < start,
             qPrintable(written.join(' ')));
}

void TestMotion::serviceOperationsByName()
{
    start();
    QSignalSpy state(QmlSignal::get_instance(), &QmlSignal::update_tportstate);
    QVERIFY(QMetaObject::invokeMethod(m_motion.get(), "CloseSerial"));
    QTRY_VERIFY(!state.isEmpty());
    QCOMPARE(state.last().at(0).toInt(), 0);
    QCOMPARE(m_motion->try_get_ini_para("m_nSerialisOpen", ""), QString("0"));
    QCOMPARE(m_motion->try_get_ini_para("m_nCardConnectStd", ""), QString("0"));

    QSignalSpy names(QmlSignal::get_instance(), &QmlSignal::update_tportname);
    QVERIFY(QMetaObject::invokeMethod(m_motion.get(), "EnumPortName"));
    QCOMPARE(names.count(), 1);
    QCOMPARE(names.at(0).at(0).toStringList().size(), 1); // off the panel: the stand-in only
    QCOMPARE(m_motion->try_get_ini_para("m_nSerialTotalNum", ""), QString("1"));

    int result = -2;
    QVERIFY(QMetaObject::invokeMethod(m_motion.get(), "OpenSerial", Q_RETURN_ARG(int, result)));
    QCOMPARE(result, 0);
    QCOMPARE(state.last().at(0).toInt(), 1);

    // The close waits its pause on a timer; opening again meanwhile is what counts.
    m_motion->m_nStopPauseMs = 200;
    QVERIFY(QMetaObject::invokeMethod(m_motion.get(), "CloseSerial"));
    QVERIFY(QMetaObject::invokeMethod(m_motion.get(), "OpenSerial", Q_RETURN_ARG(int, result)));
    QCOMPARE(result, 0);
    send("Qml##set_time"); // back to polling after the batch
    m_peer->lines.clear();
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->count("$?") >= 5, 10000); // well past the pause
    QVERIFY(link()->isOpen());
    QCOMPARE(state.last().at(0).toInt(), 1);
}

QTEST_GUILESS_MAIN(TestMotion)
#include "tst_motion.moc"
