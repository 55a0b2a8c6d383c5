/*
 * Drives the shop view settings page on the panel's real window, with a broker on a loopback port
 * started inside the case that needs it. Each operator action is checked three ways: the key in
 * the shop service's settings file, read back by stored(), the text the page shows, and, in
 * setUpAndConnect, what a subscriber on the broker receives. openPage must come before any click,
 * since the helpers find the page and keyboard by object name. enter() returns once the keyboard
 * is confirmed and does not wait for the page, so each caller either waits for shopViewPage or
 * closes the message that a refused value raises.
 */
#include "inifile.h"
#include "pagedriver.h"
#include "paneltest.h"
#include "shopservice.h"
#include "testbroker.h"

#include <QColor>
#include <QQuickItem>
#include <QtTest>

using namespace PageDriver;

// The shop view's settings page as the operator fills it in on the real panel, against a real
// broker on a loopback port: what is stored, what the page shows and what the broker hears.
class TestShopViewSettings : public PanelTest
{
    Q_OBJECT
private slots:
    void setUpAndConnect();
    void passwordNeverShown();
    void certificateFromTheStick();

private:
    // These helpers are void, so a failing QVERIFY inside them returns from the helper only and
    // marks the case failed; the case itself keeps running.
    void openPage()
    {
        panel->showPage("qrc:/VevOdara_new/Design/Application/Setting/ShopView.qml");
        QVERIFY(waitPage(*panel, "shopViewPage"));
    }
    // Opens a field's keyboard, replaces its text and confirms.
    void enter(const QString &field, const QString &text)
    {
        QVERIFY(panel->click("shopField_" + field));
        QVERIFY(waitPage(*panel, "shopViewKeyboard"));
        // Empties the field first, so the typed text replaces the pre-filled value instead of
        // being appended to it.
        panel->item("keyboardField")->setProperty("text", QString());
        QVERIFY(typeText(*panel, text));
        QVERIFY(panel->click("textkey_#ok"));
    }
    // Reads the file on disk, not the page, so the checks see what was actually written; a key
    // never written compares equal to an empty QString here.
    QString stored(const QString &key) { return Ini::read(ShopService::settingsFile(), key); }
};

void TestShopViewSettings::setUpAndConnect()
{
    // The broker and subscriber live only for this case, and both are started before the page
    // opens.
    TestBroker broker;
    QVERIFY(broker.start());
    TestSubscriber sub;
    QVERIFY(sub.start(broker.port()));
    openPage();
    QVERIFY(!panel->exists("shopConnectionText")); // off: no connection to speak of

    // Nothing to publish to yet.
    QVERIFY(panel->click("shopEnabledCheck"));
    // Enabling without a host is refused with a message, and nothing is written to the file.
    closeMessage(*panel, "请先填写服务器地址");
    QCOMPARE(stored("m_bShopEnabled"), QString());

    enter("host", "127.0.0.1");
    QVERIFY(waitPage(*panel, "shopViewPage"));
    QCOMPARE(panel->text("shopValue_host"), QString("127.0.0.1"));
    // 70000 is above 65535, so the value is refused and the keyboard stays open; keyboardBack
    // leaves it, and the port still shows 1883.
    enter("port", "70000");
    closeMessage(*panel, "端口应为1到65535之间的数字");
    QVERIFY(panel->click("keyboardBack"));
    QVERIFY(waitPage(*panel, "shopViewPage"));
    QCOMPARE(panel->text("shopValue_port"), QString("1883"));
    // The broker's own port, so the enable below connects to this loopback broker.
    enter("port", QString::number(broker.port()));
    QVERIFY(waitPage(*panel, "shopViewPage"));
    enter("press", "Press_9");
    QVERIFY(waitPage(*panel, "shopViewPage"));

    QVERIFY(panel->click("shopEnabledCheck"));
    QTRY_COMPARE_WITH_TIMEOUT(panel->text("shopConnectionText"), QString("已连接"), 20000);
    // The lambda gets the payloads seen so far on the topic built from the press name, and passes
    // only when the newest one is online.
    QVERIFY(sub.waitFor(
        "tavrio/Press_9/availability", [](auto m) { return m.value(m.size() - 1) == "online"; },
        20000));
    // After the connection, both the flag and the typed port are in the settings file.
    QCOMPARE(stored("m_bShopEnabled"), QString("1"));
    QCOMPARE(stored("m_nShopPort"), QString::number(broker.port()));

    // The work screen's sign says the broker has the press, and that it lost it.
    panel->showWorkScreen();
    QTRY_VERIFY(panel->exists("workShopSign"));
    auto signColor = [&] {
        return panel->item("workShopSign")->property("color").value<QColor>();
    };
    // The sign is green while the broker has the press; stopping the broker must turn it red
    // within 20 s.
    QCOMPARE(signColor(), QColor("#33b35a"));
    broker.stop();
    QTRY_COMPARE_WITH_TIMEOUT(signColor(), QColor("#ff3b30"), 20000);

    openPage();
    // Turning it off writes 0 rather than dropping the key; QTRY_COMPARE lets the write land after
    // the click returns, and the sign then leaves the work screen.
    QVERIFY(panel->click("shopEnabledCheck")); // off again
    QTRY_COMPARE(stored("m_bShopEnabled"), QString("0"));
    panel->showWorkScreen();
    QTRY_VERIFY(!panel->exists("workShopSign"));
}

void TestShopViewSettings::passwordNeverShown()
{
    openPage();
    QCOMPARE(panel->text("shopValue_password"), QString("未设置"));
    enter("password", "Pw_1");
    QVERIFY(waitPage(*panel, "shopViewPage"));
    // The page must never show the typed value, while the file holds it exactly as typed.
    QVERIFY(!panel->text("shopValue_password").contains("Pw_1"));
    QCOMPARE(stored("m_strShopPassword"), QString("Pw_1"));
    // Its keyboard starts empty, and leaving it empty keeps the password.
    QVERIFY(panel->click("shopField_password"));
    QVERIFY(waitPage(*panel, "shopViewKeyboard"));
    QCOMPARE(panel->text("keyboardField"), QString());
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "shopViewPage"));
    QCOMPARE(stored("m_strShopPassword"), QString("Pw_1"));
    // Clearing is a separate button: it empties the stored value, and the page goes back to the
    // unset text.
    QVERIFY(panel->click("shopClearPassword"));
    QTRY_COMPARE(panel->text("shopValue_password"), QString("未设置"));
    QCOMPARE(stored("m_strShopPassword"), QString());
}

void TestShopViewSettings::certificateFromTheStick()
{
    // The stick is a folder in the panel's temporary home; recreating it empty makes the first
    // press find no .crt or .pem file.
    const QString stick = panel->home().file("board/mnt/disk");
    QDir(stick).removeRecursively();
    QVERIFY(QDir().mkpath(stick));
    openPage();
    QVERIFY(panel->click("shopCertificateButton"));
    closeMessage(*panel, "U盘上没有证书文件(.crt/.pem)");

    // A file holding only the header line is enough to be listed, and the status stays at not
    // imported until an entry is picked.
    QFile file(stick + "/shop-ca.pem");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("-----BEGIN CERTIFICATE-----\n");
    file.close();
    QCOMPARE(panel->text("shopCertificateText"), QString("未导入"));
    QVERIFY(panel->click("shopCertificateButton"));
    QTRY_VERIFY(panel->exists("shopCertificate_0"));
    QVERIFY(panel->click("shopCertificate_0"));
    closeMessage(*panel, "证书已导入");
    QCOMPARE(panel->text("shopCertificateText"), QString("已导入"));
    // Picking the entry also leaves a file at the service's certificate path.
    QVERIFY(QFile::exists(ShopService::certificateFile()));
}

QTEST_MAIN(TestShopViewSettings)
#include "tst_shopview_settings.moc"
