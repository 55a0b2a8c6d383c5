/*
 * Drives the shop view web page in headless Chromium against a ShopBroker. Messages are published
 * with mosquitto_pub as the press user, and what the page shows is read back through JavaScript.
 * The broker and the browser start once for the whole class. init clears the retained availability
 * and state messages of the three press ids used, so each case sees only what it publishes itself.
 * kTiles collects each tile's shown fields and element count, stateJson builds state payloads, and
 * the cases compare fields, count tiles and check the layout at two viewport sizes.
 */
#include "headlessbrowser.h"
#include "shopbroker.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// The shop view page in a real browser, served by a real broker set up as the package sets it
// up, for messages that a broken or lying publisher sends.
class TestShopViewPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void brokerTextIsShownAsText();
    void unreadablePayloadsChangeNothing();
    void viewerWithoutPasswordIsAskedForOne();
    void phoneShowsOneColumn();

private:
    bool publish(const QString &topic, const QByteArray &payload, bool retain = true);
    QJsonObject tile(const QString &press);

    ShopBroker m_broker;
    HeadlessBrowser m_browser;
};

namespace {
// Each tile's fields as the page shows them, keyed by the press's id.
const char *kTiles = R"(
(() => {
    const tiles = {};
    for (const t of document.querySelectorAll('#tiles .tile')) {
        const f = (c) => { const e = t.querySelector('.' + c); return e ? e.textContent : null; };
        tiles[t.dataset.press] = {state: t.dataset.state, name: f('name'), stateText: f('state'),
            pieces: f('pieces'), material: f('detail'), alarm: f('last-alarm'),
            elements: t.querySelectorAll('*').length};
    }
    return tiles;
})())";

// Compact JSON shaped like a press state message, with ts set to the current time and fixed
// temperatures; the alarm text goes both into alarm and into lastAlarm's code.
QByteArray stateJson(const QString &press, const QString &state, int pieces,
                     const QString &material = QString(), const QString &alarm = QString())
{
    return QJsonDocument(QJsonObject{{"press", press},
                                     {"ts", QDateTime::currentMSecsSinceEpoch()},
                                     {"state", state},
                                     {"alarm", alarm},
                                     {"temperature", 150},
                                     {"setTemperature", 150},
                                     {"unit", "C"},
                                     {"piecesToday", pieces},
                                     {"material", material},
                                     {"lastAlarm", QJsonObject{{"code", alarm}, {"at", 0}}}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

void TestShopViewPage::initTestCase()
{
    // On failure, QVERIFY2 prints the broker's own error text, such as a failed staging step.
    QVERIFY2(m_broker.start(), qPrintable(m_broker.error()));
    QVERIFY(m_browser.start());
}

void TestShopViewPage::cleanupTestCase()
{
    m_browser.stop();
    m_broker.stop();
}

void TestShopViewPage::init()
{
    // Each case starts from an empty broker: retained messages of earlier cases are cleared.
    for (const char *press : {"P1", "P2", "EVIL"}) {
        // An empty retained publish, sent with -n, removes the message retained on that topic.
        for (const char *leaf : {"availability", "state"})
            publish(QString("tavrio/%1/%2").arg(press, leaf), QByteArray());
    }
}

bool TestShopViewPage::publish(const QString &topic, const QByteArray &payload, bool retain)
{
    QProcess pub;
    // For an empty payload -n sends a zero-length message; otherwise -s reads the payload from
    // standard input, which is written and closed below; QoS 1 on every publish.
    QStringList args{"-h",
                     "127.0.0.1",
                     "-p",
                     QString::number(m_broker.mqttPort()),
                     "-u",
                     ShopBroker::kPressUser,
                     "-P",
                     ShopBroker::kPressPassword,
                     "-q",
                     "1",
                     "-t",
                     topic,
                     payload.isEmpty() ? "-n" : "-s"};
    if (retain)
        args << "-r";
    pub.start("mosquitto_pub", args);
    pub.write(payload);
    pub.closeWriteChannel();
    // True only when mosquitto_pub ends within ten seconds with exit code 0.
    return pub.waitForFinished(10000) && pub.exitCode() == 0;
}

QJsonObject TestShopViewPage::tile(const QString &press)
{
    // Evaluates kTiles and picks one press's fields; an unknown press or a failed evaluation gives
    // an empty object.
    return m_browser.evaluate(kTiles).toObject().value(press).toObject();
}

void TestShopViewPage::brokerTextIsShownAsText()
{
    // Markup in every text a publisher controls: the topic, the name, the material, the alarm.
    const QString markup =
        R"(<img src=x onerror="window.injected=1"><script>window.injected=2</script>)";
    QVERIFY(publish("tavrio/EVIL/availability", "online"));
    // The markup serves as the press name and the material, and a tag wraps the alarm code.
    QVERIFY(publish("tavrio/EVIL/state",
                    stateJson(markup, "alarm", 3, markup, "<b onmouseover=x>E05</b>")));
    QVERIFY(publish("tavrio/P1/availability", "online"));
    QVERIFY(publish("tavrio/P1/state", stateJson("P1", "idle", 4)));
    QVERIFY(m_browser.open(m_broker.pageUrl()));
    // Both tiles, EVIL and P1, must appear; on a timeout the browser's last error is printed.
    QVERIFY2(m_browser.waitFor(
                 kTiles, [](const QJsonValue &v) { return v.toObject().size() == 2; }, 20000),
             qPrintable(m_browser.error()));
    const QJsonObject evil = tile("EVIL");
    const QJsonObject plain = tile("P1");
    QCOMPARE(evil.value("name").toString(), markup);
    // The material shows only the first 80 characters of the markup, so the page cuts it at that
    // length.
    QCOMPARE(evil.value("material").toString(), markup.left(80));
    // The state text is the page's label for alarm followed by the alarm string, taken literally.
    QCOMPARE(evil.value("stateText").toString(), QString("报警 <b onmouseover=x>E05</b>"));
    // No element came from the text: the tile is built like any other, and nothing ran.
    QCOMPARE(evil.value("elements").toInt(), plain.value("elements").toInt());
    // window.injected is still undefined, so neither the onerror handler nor the script set it.
    QVERIFY(m_browser.evaluate("typeof window.injected").toString() == "undefined");
}

void TestShopViewPage::unreadablePayloadsChangeNothing()
{
    QVERIFY(publish("tavrio/P2/availability", "online"));
    QVERIFY(publish("tavrio/P2/state", stateJson("P2", "pressing", 9)));
    QVERIFY(m_browser.open(m_broker.pageUrl()));
    // Waiting for pieces 9 makes sure the page has the good message before any bad one arrives.
    QVERIFY(m_browser.waitFor(
        kTiles,
        [](const QJsonValue &v) {
            return v.toObject().value("P2").toObject().value("pieces") == "9";
        },
        20000));
    // Not JSON, JSON of another shape, not UTF-8, a cycle without an id, a topic too deep: the
    // tile stays as it was, and the page goes on with the next good message.
    const QList<QPair<QString, QByteArray>> bad{
        {"tavrio/P2/state", "{\"state\": "},
        {"tavrio/P2/state", "[1, 2, 3]"},
        {"tavrio/P2/state", "\xff\xfe{}"},
        {"tavrio/P2/cycle", "{\"endedAt\": 1}"},
        {"tavrio/P2/state/more", stateJson("P2", "alarm", 1)},
        {"tavrio/P2/availability", "maybe"},
    };
    // Sent without retain, so they reach only the open page and are not kept for later cases.
    for (const auto &message : bad)
        QVERIFY(publish(message.first, message.second, false));
    // A good message after the bad ones; seeing pieces 10 shows that the page still handles
    // messages.
    QVERIFY(publish("tavrio/P2/state", stateJson("P2", "pressing", 10)));
    QVERIFY(m_browser.waitFor(
        kTiles,
        [](const QJsonValue &v) {
            return v.toObject().value("P2").toObject().value("pieces") == "10";
        },
        20000));
    const QJsonObject p2 = tile("P2");
    QCOMPARE(p2.value("state").toString(), QString("pressing"));
    // Still one tile, so the deeper topic made none, and the cycle message without an id left the
    // tile's cycleMessages count at 0.
    QCOMPARE(m_browser.evaluate("document.querySelectorAll('#tiles .tile').length").toInt(), 1);
    QCOMPARE(m_browser.evaluate("document.querySelector('.tile').dataset.cycleMessages").toString(),
             QString("0"));
}

void TestShopViewPage::viewerWithoutPasswordIsAskedForOne()
{
    QVERIFY(publish("tavrio/P1/state", stateJson("P1", "idle", 4)));
    // section('?', 0, 0) drops the query, so the page gets no user or password.
    QVERIFY(m_browser.open(m_broker.pageUrl().section('?', 0, 0)));
    QVERIFY2(m_browser.waitFor(
                 "!document.getElementById('login').hidden",
                 [](const QJsonValue &v) { return v.toBool(); }, 20000),
             qPrintable(m_browser.error()));
    // No tile is shown while the login form is up, even though P1's state is retained on the
    // broker.
    QCOMPARE(m_browser.evaluate("document.querySelectorAll('#tiles .tile').length").toInt(), 0);
    // The login form connects with what is typed in.
    m_browser.evaluate(QString("document.getElementById('login-user').value = '%1';"
                               "document.getElementById('login-password').value = '%2';"
                               "document.getElementById('login-submit').click(); true")
                           .arg(ShopBroker::kViewUser, ShopBroker::kViewPassword));
    QVERIFY(m_browser.waitFor(
        kTiles, [](const QJsonValue &v) { return v.toObject().contains("P1"); }, 20000));
    QVERIFY(m_browser.evaluate("document.getElementById('login').hidden").toBool());
}

void TestShopViewPage::phoneShowsOneColumn()
{
    // Three presses, so that the tiles have room to sit side by side.
    for (const char *press : {"P1", "P2", "EVIL"})
        QVERIFY(publish(QString("tavrio/%1/state").arg(press), stateJson(press, "idle", 1)));
    QVERIFY(m_browser.open(m_broker.pageUrl()));
    QVERIFY(m_browser.waitFor(
        "document.querySelectorAll('#tiles .tile').length",
        [](const QJsonValue &v) { return v.toInt() == 3; }, 20000));
    // The tiles' left edges: side by side on the wall screen, one above the other on a phone.
    const char *lefts = "new Set([...document.querySelectorAll('#tiles .tile')]"
                        ".map(t => Math.round(t.getBoundingClientRect().left))).size";
    // In the default 1280x800 window the three tiles have three different left edges.
    QCOMPARE(m_browser.evaluate(lefts).toInt(), 3);
    // A phone-sized 390x844 mobile viewport; waitFor lets the layout settle until all tiles share
    // one left edge.
    QVERIFY2(m_browser.setViewport(390, 844), qPrintable(m_browser.error()));
    QVERIFY(m_browser.waitFor(
        lefts, [](const QJsonValue &v) { return v.toInt() == 1; }, 10000));
    // Nothing sticks out sideways.
    QVERIFY(m_browser.evaluate("document.documentElement.scrollWidth <= 390").toBool());
    // Back to the window's own viewport, so later cases see the wide layout again.
    QVERIFY(m_browser.setViewport(0, 0));
}

QTEST_GUILESS_MAIN(TestShopViewPage)
#include "tst_shopview_page.moc"
