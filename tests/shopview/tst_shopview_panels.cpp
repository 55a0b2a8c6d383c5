#include "headlessbrowser.h"
#include "inifile.h"
#include "shopbroker.h"
#include "targetprogram.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QtTest>

#include <csignal>
#include <memory>

// The whole shop view: three real panels, offscreen, each against its own controller simulator
// and in its own home, publish to a real broker set up as the shop view package sets it up; the
// page runs in headless Chromium and shows what the simulators do.
class TestShopViewPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tilesFollowTheControllers();
    void cycleWhileBrokerIsDownArrivesOnce();
    void vanishedPanelTurnsOfflineWithinKeepAlive();

private:
    struct Panel
    {
        QTemporaryDir home;
        QProcess sim;
        QProcess program;
        QByteArray simOut;
    };
    bool startPanel(Panel &panel, const QString &name);
    bool simCommand(Panel &panel, const QByteArray &command);
    QJsonObject tiles();
    QByteArray dump() { return QJsonDocument(tiles()).toJson(); }
    bool waitForTile(const QString &press, const std::function<bool(const QJsonObject &)> &done,
                     int ms = 30000);

    static constexpr int kKeepAliveSec = 5; // the shortest the panel takes
    ShopBroker m_broker;
    HeadlessBrowser m_browser;
    std::unique_ptr<Panel> m_panels[3];
};

namespace {
const char *kTiles = R"(
(() => {
    const tiles = {};
    for (const t of document.querySelectorAll('#tiles .tile')) {
        const f = (c) => t.querySelector('.' + c).textContent;
        tiles[t.dataset.press] = {state: t.dataset.state, stateText: f('state'),
            pieces: f('pieces'), lastCycle: f('last-cycle'),
            cycleMessages: Number(t.dataset.cycleMessages)};
    }
    tiles.total = document.getElementById('total').textContent;
    return tiles;
})())";
} // namespace

bool TestShopViewPanels::startPanel(Panel &panel, const QString &name)
{
    const QString config = panel.home.path() + "/Config/";
    if (!TestHome::copyTree(QStringLiteral(TAVRIO_SEED_DIR), panel.home.path()))
        return false;
    // Short cycles; the shop view on, towards the test's broker.
    Ini::write(config + "global.ini", {{"m_nDestTemperature", "160"}, {"m_nDestTimer", "3"}});
    Ini::write(config + "shop.ini", {{"m_bShopEnabled", "1"},
                                     {"m_strShopHost", "127.0.0.1"},
                                     {"m_nShopPort", QString::number(m_broker.mqttPort())},
                                     {"m_strShopUser", ShopBroker::kPressUser},
                                     {"m_strShopPassword", ShopBroker::kPressPassword},
                                     {"m_strShopPress", name},
                                     {"m_nShopKeepAlive", QString::number(kKeepAliveSec)}});
    if (!Ini::flush())
        return false;

    const QByteArray device = startSimulator(panel.sim, QStringLiteral(TAVRIO_SIM), panel.simOut);
    if (device.isEmpty())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TAVRIO_HOME", panel.home.path());
    env.insert("TAVRIO_SERIAL_PORT", QString::fromLocal8Bit(device));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    panel.program.setProcessEnvironment(env);
    panel.program.setProcessChannelMode(QProcess::MergedChannels);
    startTargetProgram(panel.program, QStringLiteral(TAVRIO_EXECUTABLE));
    // Started once its start-up batch is through and it has seen the controller at rest: pieces
    // from then on are counted.
    return panel.program.waitForStarted() &&
           waitForOutput(panel.sim, panel.simOut, "rx $108=", 60000) &&
           waitForOutput(panel.sim, panel.simOut, "rx $?\nrx $?\n", 20000);
}

// A command to the simulator, done once the panel has asked for the controller's status twice
// since: two pieces within one status poll would be one jump of the counter, which counts nothing.
bool TestShopViewPanels::simCommand(Panel &panel, const QByteArray &command)
{
    panel.simOut.clear();
    panel.sim.write(command + '\n');
    return waitForOutput(panel.sim, panel.simOut, "ok " + command + "\nrx $?\nrx $?\n", 20000);
}

QJsonObject TestShopViewPanels::tiles()
{
    return m_browser.evaluate(kTiles).toObject();
}

bool TestShopViewPanels::waitForTile(const QString &press,
                                     const std::function<bool(const QJsonObject &)> &done, int ms)
{
    return m_browser.waitFor(
        kTiles, [&](const QJsonValue &v) { return done(v.toObject().value(press).toObject()); },
        ms);
}

void TestShopViewPanels::initTestCase()
{
    QVERIFY2(m_broker.start(), qPrintable(m_broker.error()));
    QVERIFY(m_browser.start());
    const QStringList names{"P1", "P2", "P3"};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = std::make_unique<Panel>();
        QVERIFY(startPanel(*m_panels[i], names[i]));
    }
    QVERIFY(m_browser.open(m_broker.pageUrl()));
    for (const QString &name : names)
        QVERIFY2(waitForTile(
                     name, [](const QJsonObject &t) { return t.value("state") == "idle"; }, 60000),
                 qPrintable(name + ": " + QJsonDocument(tiles()).toJson()));
}

void TestShopViewPanels::cleanupTestCase()
{
    m_browser.stop();
    for (auto &panel : m_panels) {
        if (!panel)
            continue;
        if (panel->program.state() != QProcess::NotRunning) {
            panel->program.terminate();
            panel->program.waitForFinished(15000);
        }
        panel->sim.write("quit\n");
        panel->sim.waitForFinished(5000);
    }
    m_broker.stop();
}

void TestShopViewPanels::tilesFollowTheControllers()
{
    // P1 finishes two pieces, P2's emergency stop is pressed, P3's controller reports an error.
    Panel &p1 = *m_panels[0];
    QVERIFY(simCommand(p1, "piece"));
    QVERIFY(simCommand(p1, "piece"));
    QVERIFY(simCommand(*m_panels[1], "estop on"));
    QVERIFY(simCommand(*m_panels[2], "error 2"));

    QVERIFY2(waitForTile("P1", [](const QJsonObject &t) { return t.value("pieces") == "2"; }),
             dump().constData());
    QVERIFY2(
        waitForTile("P2", [](const QJsonObject &t) { return t.value("state") == "emergency"; }),
        dump().constData());
    QVERIFY2(waitForTile("P3", [](const QJsonObject &t) { return t.value("state") == "alarm"; }),
             dump().constData());
    const QJsonObject now = tiles();
    QCOMPARE(now.value("P1").toObject().value("state").toString(), QString("idle"));
    QVERIFY2(now.value("P3").toObject().value("stateText").toString().startsWith("报警 "),
             dump().constData());
    QCOMPARE(now.value("P2").toObject().value("pieces").toString(), QString("0"));
    QCOMPARE(now.value("total").toString(), QString("全车间今日 2 件"));
    // The page's order: those needing someone first.
    QCOMPARE(m_browser
                 .evaluate("[...document.querySelectorAll('#tiles .tile')]"
                           ".map(t => t.dataset.press).join(' ')")
                 .toString(),
             QString("P2 P3 P1"));

    QVERIFY(simCommand(*m_panels[1], "estop off"));
    QVERIFY(simCommand(*m_panels[2], "error 0"));
    QVERIFY2(waitForTile("P2", [](const QJsonObject &t) { return t.value("state") == "idle"; }),
             dump().constData());
}

void TestShopViewPanels::cycleWhileBrokerIsDownArrivesOnce()
{
    Panel &p1 = *m_panels[0];
    m_broker.stop();
    QVERIFY2(waitForTile("P1", [](const QJsonObject &t) { return t.value("state") == "offline"; }),
             "the page did not notice the broker going");
    // A whole cycle on P1 while no broker runs.
    QVERIFY(simCommand(p1, "start"));
    QVERIFY(simCommand(p1, "piece"));
    QTest::qWait(1000);
    QVERIFY2(m_broker.start(), qPrintable(m_broker.error()));

    QVERIFY2(waitForTile(
                 "P1", [](const QJsonObject &t) { return t.value("cycleMessages") == 1; }, 60000),
             dump().constData());
    QVERIFY2(waitForTile("P1", [](const QJsonObject &t) { return t.value("pieces") == "3"; }),
             dump().constData());
    // Once: nothing more follows, not even after the next cycle's state.
    QTest::qWait(3000);
    QCOMPARE(tiles().value("P1").toObject().value("cycleMessages").toInt(), 1);
    QVERIFY2(!tiles().value("P1").toObject().value("lastCycle").toString().isEmpty(),
             dump().constData());
}

void TestShopViewPanels::vanishedPanelTurnsOfflineWithinKeepAlive()
{
    // A panel that ends closes its connection and the broker says its will at once; one that
    // hangs, or whose network is gone, says nothing, and the broker gives up after 1.5
    // keep-alives of silence.
    Panel &p2 = *m_panels[1];
    Panel &p3 = *m_panels[2];
    for (const QString &press : {QStringLiteral("P2"), QStringLiteral("P3")})
        QVERIFY(
            waitForTile(press, [](const QJsonObject &t) { return t.value("state") != "offline"; }));
    const auto offline = [](const QJsonObject &t) {
        return t.value("state") == "offline";
    };
    QElapsedTimer clock;
    ::kill(static_cast<pid_t>(p2.program.processId()), SIGKILL);
    clock.start();
    QVERIFY2(waitForTile("P2", offline, kKeepAliveSec * 1500), dump().constData());
    qInfo("ended panel offline on the page after %lld ms", clock.elapsed());

    // Debian's Mosquitto (2.0.11) notices a silent client up to some 5 s after 1.5 keep-alives
    // (10.7 to 11.9 s measured at 5 s, 16.6 s at 10 s).
    ::kill(static_cast<pid_t>(p3.program.processId()), SIGSTOP);
    clock.restart();
    const int bound = kKeepAliveSec * 1500 + 5000 + 1000;
    QVERIFY2(waitForTile("P3", offline, bound + 10000), dump().constData());
    const qint64 took = clock.elapsed();
    qInfo("hung panel offline on the page after %lld ms (keep-alive %d s)", took, kKeepAliveSec);
    QVERIFY2(took <= bound, qPrintable(QString::number(took)));
    ::kill(static_cast<pid_t>(p3.program.processId()), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(p3.program.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(p2.program.state(), QProcess::NotRunning, 10000);
    QVERIFY(tiles().value("P1").toObject().value("state") != "offline");
}

QTEST_GUILESS_MAIN(TestShopViewPanels)
#include "tst_shopview_panels.moc"
