/*
 * Qt Test cases for ShopService: how its broker settings are stored and read back, how a CA
 * certificate is taken from a USB stick, what state it publishes to an MQTT broker as the panel's
 * signals change, and how often a failed connection raises a message box. init gives each case a
 * fresh TestHome, a RecordingBoard and a CycleHistory database opened under that home's config
 * folder, and cleanup closes them in the reverse order. Cases reach the service only through its
 * public calls, QmlSignal emits and the GlobalPara store. They check the results through a
 * TestBroker subscriber, signal spies and the stored settings.
 */
#include "baseparameter.h"
#include "boxrecorder.h"
#include "cyclehistory.h"
#include "inifile.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "shopservice.h"
#include "testbroker.h"
#include "testhome.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QtTest>

#include <memory>

namespace {
// Upper bound in milliseconds for each wait on a signal, a connection or a broker message; a wait
// that succeeds returns as soon as its condition holds.
constexpr int kWaitMs = 20000;

// Parses text and returns its top-level object; invalid JSON or a top level that is not an object
// gives an empty object, so later lookups yield undefined values instead of failing.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Whole contents of the file, or an empty array when it cannot be opened, so a comparison with
// expected bytes fails instead of the case stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestShopService : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_board = std::make_unique<RecordingBoard>();
        // The history database is kept inside the per-case home, so each case gets its own file;
        // cleanup closes it before m_home is reset.
        CycleHistory::get_instance()->open(m_home->configDir() + "history.db");
    }
    void cleanup()
    {
        CycleHistory::get_instance()->close();
        m_board.reset();
        m_home.reset();
    }

    void settingsStoredNotShown()
    {
        // A fresh home holds no stored settings, so the values checked next are the service's
        // defaults.
        auto service = std::make_unique<ShopService>(m_home->file("Config/TechLibrary/"));
        QVERIFY(!service->enabled()); // off until the operator turns it on
        QCOMPARE(service->port(), 1883);
        QCOMPARE(service->press(), QSysInfo::machineHostName());

        // The host comes with surrounding spaces and the port is 0; the checks below show that the
        // host is trimmed and that 8883 is chosen because TLS, the fourth argument, is on.
        service->save(false, " broker.local ", 0, true, "panel", "s3cret", false, " P 1 ");
        QCOMPARE(service->host(), QString("broker.local"));
        QCOMPARE(service->port(), 8883); // no port given: the TLS one
        QVERIFY(service->hasPassword());
        // An empty password field keeps the stored one; only clearing removes it.
        service->save(false, "broker.local", 18883, true, "panel", "", false, "P 1");
        QVERIFY(service->hasPassword());
        // Flushed first, so that the static load reads what the saves wrote.
        QVERIFY(Ini::flush());
        ShopSettings stored = ShopService::load();
        QCOMPARE(stored.password, QString("s3cret"));
        QCOMPARE(stored.port, 18883);
        QCOMPARE(stored.press, QString("P 1"));
        QVERIFY(stored.tls);
        // With TLS on, the stored CA file is the service's own certificateFile path and not one
        // chosen by the caller.
        QCOMPARE(stored.caFile, ShopService::certificateFile());
        // Setting the seventh argument removes the stored password, and an empty press name falls
        // back to the machine's host name, the same as the default.
        service->save(false, "broker.local", 18883, true, "panel", "", true, "");
        QVERIFY(!service->hasPassword());
        QCOMPARE(service->press(), QSysInfo::machineHostName());
        QVERIFY(Ini::flush());
        QVERIFY(ShopService::load().password.isEmpty());
    }

    void certificateFromTheStick()
    {
        // The stick holds one .crt file at its top level, one .txt file and one .pem file in a
        // subfolder, all with the same PEM text.
        const QString stick = m_board->path(BoardPaths::usbStick());
        QVERIFY(QDir().mkpath(stick + "/sub"));
        const QByteArray pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";
        for (const char *name : {"/shop-ca.crt", "/notes.txt", "/sub/other.pem"}) {
            QFile f(stick + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(pem);
        }
        ShopService service(m_home->file("Config/TechLibrary/"));
        // Only the top-level .crt file is offered; neither the .txt file nor the file in the
        // subfolder is listed.
        QCOMPARE(service.stick_certificates(), QStringList{"shop-ca.crt"});
        QSignalSpy taken(&service, &ShopService::certificate_taken);
        // A name that leads out of the stick folder, one in a subfolder and one that does not
        // exist are each refused, and certificate_taken(false) is emitted before take_certificate
        // returns, because takeFirst runs here without any wait.
        for (const char *name : {"../shop-ca.crt", "sub/other.pem", "missing.crt"}) {
            service.take_certificate(name);
            QCOMPARE(taken.takeFirst().at(0).toBool(), false);
        }
        QVERIFY(!service.hasCertificate());
        // A listed name is taken after the call returns, so the spy has to wait for
        // certificate_taken(true). The file at certificateFile then holds the stick file's bytes
        // unchanged.
        service.take_certificate("shop-ca.crt");
        QVERIFY(taken.wait(kWaitMs));
        QCOMPARE(taken.at(0).at(0).toBool(), true);
        QVERIFY(service.hasCertificate());
        QCOMPARE(readAll(ShopService::certificateFile()), pem);
    }

    // What the shop sees follows the press, and an alarm the controller keeps reporting does not
    // flicker away at the panel's idle check.
    void stateFollowsThePress()
    {
        // A local broker and a subscriber on P1's state topic; the service uses it with TLS off
        // and no user or password.
        TestBroker broker;
        QVERIFY(broker.start());
        TestSubscriber sub;
        QVERIFY(sub.start(broker.port(), "tavrio/P1/state"));
        GlobalPara *para = GlobalPara::get_instance();
        // Values put into GlobalPara before the service starts: today's date, today's count
        // (published as piecesToday 17) and the target temperature (published as setTemperature
        // 150).
        para->set_para("m_curDate", QDate::currentDate().toString("yyyy-MM-dd"));
        para->set_para("m_nTodayProduNum", "17");
        para->set_para("m_nDestTemperature", "150");
        ShopService service(m_home->file("Config/TechLibrary/"));
        service.save(true, "127.0.0.1", broker.port(), false, "", "", false, "P1");
        QTRY_VERIFY_WITH_TIMEOUT(service.connected(), kWaitMs);

        QmlSignal *hub = QmlSignal::get_instance();
        // Waits until the newest message on the state topic has the given state and alarm; only
        // the last received message is checked each time.
        auto expect = [&](const QString &state, const QString &alarm) {
            return sub.waitFor(
                "tavrio/P1/state",
                [&](auto m) {
                    const QJsonObject o = json(m.value(m.size() - 1));
                    return o.value("state") == state && o.value("alarm") == alarm;
                },
                kWaitMs);
        };
        emit hub->update_cur_act_temperature(148.5);
        emit hub->update_vevodara_workui(true);
        QVERIFY(expect("pressing", ""));
        QJsonObject o = json(sub.messages("tavrio/P1/state").last());
        QCOMPARE(o.value("temperature").toDouble(), 148.5);
        QCOMPARE(o.value("setTemperature").toDouble(), 150.0);
        QCOMPARE(o.value("piecesToday").toInt(), 17);
        QVERIFY(o.value("lastAlarm").isNull());

        // Controller error 3 turns the state into alarm, with the code written as E03.
        emit hub->update_vevodara_ErrorMsg(3);
        QVERIFY(expect("alarm", "E03"));
        QTest::qWait(1100); // a change now would go out at once
        const int before = sub.messages("tavrio/P1/state").size();
        emit hub->update_vevodara_ErrorMsg(0); // the idle check; the next status line repeats E03
        QTest::qWait(200);
        emit hub->update_vevodara_ErrorMsg(3);
        emit hub->update_cur_act_temperature(149); // a change, so that a state goes out
        QVERIFY(sub.waitFor(
            "tavrio/P1/state", [&](auto m) { return m.size() > before; }, kWaitMs));
        QTest::qWait(1600);
        // From the message just before the idle check onward, every state published is alarm: the
        // brief 0 followed by 3 within 200 ms never shows up as another state.
        for (const QByteArray &m : sub.messages("tavrio/P1/state").mid(before - 1))
            QCOMPARE(json(m).value("state").toString(), QString("alarm"));
        o = json(sub.messages("tavrio/P1/state").last());
        // lastAlarm is an object whose code field holds the most recent alarm.
        QCOMPARE(o.value("lastAlarm").toObject().value("code").toString(), QString("E03"));

        emit hub->update_vevodara_ErrorMsg(0); // not reported again: over
        QVERIFY(expect("pressing", ""));
        // Code 5 gives the state sleep, not alarm, so the state depends on which code is reported
        // and not just on whether one is.
        emit hub->update_vevodara_ErrorMsg(5);
        QVERIFY(expect("sleep", "E05"));
        // Emergency and then the controller's silence each take over the state while E05 stays as
        // the alarm; once the controller is silent, the controller field reads false.
        emit hub->update_vevodara_EmergencyForm(true);
        QVERIFY(expect("emergency", "E05"));
        emit hub->update_vevodara_noanswer(true);
        QVERIFY(expect("disconnected", "E05"));
        QCOMPARE(json(sub.messages("tavrio/P1/state").last()).value("controller").toBool(), false);
    }

    void oneMessageBoxPerOutage()
    {
        // Written before the service is built, so it connects with a 300 ms timeout; no broker is
        // started on the port from freePort, so every attempt fails.
        QVERIFY(Ini::write(ShopService::settingsFile(), "m_nShopConnectTimeoutMs", "300"));
        BoxRecorder recorder;
        QSignalSpy boxes(&recorder, &BoxRecorder::raised);
        ShopService service(m_home->file("Config/TechLibrary/"));
        service.save(true, "127.0.0.1", TestBroker::freePort(), false, "", "", false, "P1");
        // The first failure raises a box and puts the text compared next into GlobalPara's
        // m_strMessageInfo.
        QVERIFY(boxes.wait(kWaitMs));
        QCOMPARE(GlobalPara::get_instance()->try_get_para("m_strMessageInfo", ""),
                 QString("看板连接失败"));
        QTest::qWait(2000); // several attempts
        // Two seconds are enough for several 300 ms attempts, yet a single box stands for the
        // whole outage.
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!service.connected());
    }

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<RecordingBoard> m_board;
};

QTEST_MAIN(TestShopService)
#include "tst_shopservice.moc"
