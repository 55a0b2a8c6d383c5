/*
 * Drives the work screen and its set-point, material and keyboard pages through the fixture's
 * panel: it taps named items, reads screen text, seeds and reads parameters and material files,
 * and owns a scripted controller whose registers feed the status replies and whose log records
 * every command written to the press. Most cases follow the same order: seed values first, then
 * show the work screen so it reads them, then act, then check the screen, the stored values and
 * the wire. Checks against serial traffic wait with waitWrite or waitStatusReplies rather than
 * fixed sleeps, and Ini exposes flushing and sync counts of the storage layer.
 */
#include "inifile.h"
#include "paneltest.h"

#include <QQuickItem>
#include <QtTest>

// The pressing job as an operator does it: taps on the real window, the real modules on a
// temporary home, and a scripted controller on the serial line. Each case checks what the press
// received, what was stored, and what the screen shows.
class TestPressingJob : public PanelTest
{
    Q_OBJECT
private slots:
    void startAndStop();
    void actualTemperature_data();
    void actualTemperature();
    void destinationKeys_data();
    void destinationKeys();
    void tapsNeverWaitOnTheStorage();
    void timeKeys_data();
    void timeKeys();
    void segments();
    void counter_data();
    void counter();
    void materialChoice_data();
    void materialChoice();
    void temperaturePage_data();
    void temperaturePage();
    void temperaturePageUnitAndEmptyField();
    void timerPage_data();
    void timerPage();
    void renameSelfMaterial();
    void silentControllerIsShown();

private:
    // Taps the keys of a set-point page ("25" taps 2 then 5).
    void typeDigits(const QString &digits);
};

// A failing QVERIFY2 returns only from this helper, not from the calling case, which then goes on
// checking; the message names the character whose key could not be tapped.
void TestPressingJob::typeDigits(const QString &digits)
{
    for (const QChar c : digits)
        QVERIFY2(panel->click("key_" + QString(c)), qPrintable(QString(c)));
}

// Start must send M190 and stop M200, each exactly once, and the buttons swap between start and
// stop at once, before the controller confirms anything.
void TestPressingJob::startAndStop()
{
    QVERIFY(panel->click("workStartButton"));
    QVERIFY(panel->waitWrite("M190"));
    QVERIFY(panel->exists("workStopButton"));
    QVERIFY(!panel->exists("workStartButton"));

    // The controller reports the running cycle: everything but stop is locked.
    panel->controller().setRegister(110, "1");
    // Register 103 carries the remaining seconds, shown with an S suffix, so 42 appears as "42S".
    panel->controller().setRegister(103, "42");
    QTRY_VERIFY(!panel->item("workAppButton")->isEnabled());
    QTRY_COMPARE(panel->text("workCountdown"), QString("42S"));
    for (const char *locked : {"workTempPlus", "workTempMinus", "workTimePlus", "workTimePanel",
                               "workTempPanel", "workCounterBox", "workMaterialBox"})
        QVERIFY2(!panel->item(locked)->isEnabled(), locked);
    // Tapping + while locked must leave the destination untouched; the click result is not checked
    // because a disabled item may refuse it.
    const QString before = panel->para("m_nDestTemperature");
    panel->click("workTempPlus");
    QCOMPARE(panel->para("m_nDestTemperature"), before);

    QVERIFY(panel->click("workStopButton"));
    QVERIFY(panel->waitWrite("M200"));
    QVERIFY(panel->exists("workStartButton"));
    // Only the controller dropping register 110 back to 0 unlocks the keys; the stop tap alone
    // does not.
    panel->controller().setRegister(110, "0");
    QTRY_VERIFY(panel->item("workTempPlus")->isEnabled());
    QTRY_VERIFY(panel->item("workAppButton")->isEnabled());
    // Counting writes catches a repeated command, and badFrames catches any malformed frame sent
    // during the whole exchange.
    QCOMPARE(panel->controller().countWrites("M190"), 1);
    QCOMPARE(panel->controller().countWrites("M200"), 1);
    QVERIFY(panel->controller().badFrames().isEmpty());
}

// Readings are tenths of a degree (1789 is 178.9 °C, shown 178); once the 180 destination is
// reached, nearby readings show 180 until the platen leaves the window. In °F the conversion is
// rounded: 1872 is 187.2 °C, 368.96 °F, shown 369.
void TestPressingJob::actualTemperature_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("holding");
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("beeps");
    // Destination 180 °C, heating.
    QTest::newRow("°C reach once, hold, leave")
        << 0 << false << QStringList{"1789", "1801", "1812", "1862"}
        << QStringList{"178", "180", "180", "186"} << 1;
    // Already holding (m_nFirstOnTemper 1), 170.5 °C still shows the destination while 169.9 falls
    // out of the window, and no beep is due because the destination was reached before.
    QTest::newRow("°C holding window below")
        << 0 << true << QStringList{"1705", "1699"} << QStringList{"180", "169"} << 0;
    QTest::newRow("°F reach once, hold, leave")
        << 1 << false << QStringList{"1789", "1801", "1812", "1872"}
        << QStringList{"354", "356", "356", "369"} << 1;
}

void TestPressingJob::actualTemperature()
{
    QFETCH(int, unit);
    QFETCH(bool, holding);
    QFETCH(QStringList, readings);
    QFETCH(QStringList, shown);
    QFETCH(int, beeps);

    // m_nNeedRunBee arms the reach beep, and m_nTempUp marks the run as heating, so the
    // destination is approached from below.
    panel->setMaterial("m_nDestTemperature", "180");
    panel->setPara("m_nCurTemeratureUnit", QString::number(unit));
    panel->setPara("m_nFirstOnTemper", holding ? "1" : "0");
    panel->setPara("m_nNeedRunBee", "1");
    panel->setPara("m_nTempUp", "1");
    panel->showWorkScreen();
    // The destination is stored in °C and only converted for display: 180 °C is 356 °F.
    QCOMPARE(panel->text("workDestTemp"), unit == 0 ? QString("180℃") : QString("356℉"));
    QCOMPARE(panel->text("workActualUnit"), unit == 0 ? QString("℃") : QString("℉"));

    for (int i = 0; i < readings.size(); ++i) {
        // Register 99 is the platen reading; two status replies guarantee the screen has read the
        // new value at least once before it is checked.
        panel->controller().setRegister(99, readings.at(i));
        QVERIFY(panel->waitStatusReplies(2));
        QCOMPARE(panel->text("workActualTemp"), shown.at(i));
    }
    // The extra wait gives a beep batch time to reach the wire, so a beep that should not happen
    // is not missed merely by checking too early.
    QVERIFY(panel->waitStatusReplies(2)); // a beep batch would have gone out by now
    QCOMPARE(panel->controller().countWrites("$109=1"), beeps);
    // Reaching the destination sets m_nFirstOnTemper and spends the armed beep; without a beep
    // both flags keep their seeded values.
    QCOMPARE(panel->para("m_nFirstOnTemper"), QString(beeps || holding ? "1" : "0"));
    QCOMPARE(panel->para("m_nNeedRunBee"), QString(beeps ? "0" : "1"));
}

// Wire values are tenths of °C (220 sends $100=2200). + at 220 and - at 0 show the clamps; in °F
// the stored value stays in °C with one decimal: 99.4 °C is 210.9 °F, one step up lands on 212 °F,
// stored as 100.0 and sent as $100=1000.
void TestPressingJob::destinationKeys_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("wire");
    QTest::newRow("°C + at 220") << 0 << "220"
                                 << "workTempPlus"
                                 << "220℃"
                                 << "220"
                                 << "$100=2200";
    QTest::newRow("°C - at 0") << 0 << "0"
                               << "workTempMinus"
                               << "0℃"
                               << "0"
                               << "$100=0";
    QTest::newRow("°C + at 180") << 0 << "180"
                                 << "workTempPlus"
                                 << "181℃"
                                 << "181"
                                 << "$100=1810";
    QTest::newRow("°F + at 428") << 1 << "220"
                                 << "workTempPlus"
                                 << "428℉"
                                 << "220.0"
                                 << "$100=2200";
    QTest::newRow("°F + to 212") << 1 << "99.4"
                                 << "workTempPlus"
                                 << "212℉"
                                 << "100.0"
                                 << "$100=1000";
    QTest::newRow("°F - at 32") << 1 << "0"
                                << "workTempMinus"
                                << "32℉"
                                << "0.0"
                                << "$100=0";
}

void TestPressingJob::destinationKeys()
{
    QFETCH(int, unit);
    QFETCH(QString, destination);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QString, wire);

    panel->setMaterial("m_nDestTemperature", destination);
    panel->setPara("m_nCurTemeratureUnit", QString::number(unit));
    // Seeded as already held, so the check below proves a key tap resets it.
    panel->setPara("m_nFirstOnTemper", "1");
    panel->showWorkScreen();
    QVERIFY(panel->click(key));
    QCOMPARE(panel->text("workDestTemp"), shown);
    QCOMPARE(panel->material("m_nDestTemperature"), stored);
    QCOMPARE(panel->para("m_nDestTemperature"), stored);
    QCOMPARE(panel->para("m_nFirstOnTemper"), QString("0")); // follows the platen again
    // On failure the message lists every write the controller received, to show what was sent
    // instead.
    QVERIFY2(panel->waitWrite(wire), qPrintable(panel->controller().writes().join(' ')));
}

// Every tap on + changes the material file and the parameters: the screen sees each value at
// once, the files follow from the storage thread, and not one sync holds up the screen.
void TestPressingJob::tapsNeverWaitOnTheStorage()
{
    panel->setMaterial("m_nDestTemperature", "150");
    panel->setPara("m_nCurTemeratureUnit", "0");
    panel->showWorkScreen();
    // Flushing first means pending writes from the setup cannot be counted against the taps, and
    // the sync count taken here is the baseline.
    QVERIFY(Ini::flush());
    const int syncs = Ini::syncsOnEventThread();
    for (int tap = 1; tap <= 20; ++tap) {
        QVERIFY(panel->click("workTempPlus"));
        // Letting the event loop run after each tap is where a blocking sync on the event thread
        // would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(panel->material("m_nDestTemperature"), QString::number(150 + tap));
    }
    QCOMPARE(panel->text("workDestTemp"), QString("170℃"));
    QCOMPARE(panel->para("m_nDestTemperature"), QString("170"));
    // The second flush waits for the storage thread, after which the material file must really be
    // on disk while the event-thread sync count is unchanged.
    QVERIFY(Ini::flush());
    QVERIFY(Ini::isWritten(panel->materialFile()));
    QCOMPARE(Ini::syncsOnEventThread(), syncs);
    // After twenty taps from 150 the destination is 170, sent in tenths as 1700.
    QVERIFY2(panel->waitWrite("$100=1700"), qPrintable(panel->controller().writes().join(' ')));
}

// 1 and 999 are the bounds of the single time, so - at 1 and + at 999 leave it unchanged.
void TestPressingJob::timeKeys_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("- at 1") << "1"
                            << "workTimeMinus"
                            << "1";
    QTest::newRow("+ at 999") << "999"
                              << "workTimePlus"
                              << "999";
    QTest::newRow("+ at 80") << "80"
                             << "workTimePlus"
                             << "81";
    QTest::newRow("- at 80") << "80"
                             << "workTimeMinus"
                             << "79";
}

void TestPressingJob::timeKeys()
{
    QFETCH(QString, time);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // With segments off the countdown uses the single time, and both m_nDestTimer and
    // m_nDestTimer1 must follow each tap; the wire carries whole seconds, unlike the temperature's
    // tenths.
    panel->setPara("m_nUseSeparateCounter", "0");
    panel->setMaterial("m_nDestTimer", time);
    panel->setMaterial("m_nDestTimer1", time);
    panel->showWorkScreen();
    QCOMPARE(panel->text("workCountdown"), time + "S");
    QVERIFY(panel->click(key));
    QCOMPARE(panel->text("workCountdown"), expected + "S");
    QCOMPARE(panel->material("m_nDestTimer"), expected);
    QCOMPARE(panel->material("m_nDestTimer1"), expected);
    QCOMPARE(panel->para("m_nDestTimer"), expected);
    QVERIFY(panel->waitWrite("$102=" + expected));
}

void TestPressingJob::segments()
{
    // Two segments of 10 s and 20 s, so the screen shows workSegment0 and workSegment1.
    panel->setPara("m_nUseSeparateCounter", "1");
    panel->setMaterial("m_nSegmentCount", "2");
    panel->setMaterial("m_nDestTimer1", "10");
    panel->setMaterial("m_nDestTimer2", "20");
    panel->showWorkScreen();
    QVERIFY(panel->item("workSegmentMode")->property("checked").toBool());

    // Switching the mode off and on: the single time, then the first segment's, each sent.
    panel->setMaterial("m_nDestTimer", "45");
    QVERIFY(panel->click("workSegmentMode"));
    QCOMPARE(panel->para("m_nUseSeparateCounter"), QString("0"));
    QCOMPARE(panel->text("workCountdown"), QString("45S"));
    QVERIFY(!panel->exists("workSegment0"));
    QVERIFY(panel->waitWrite("$102=45"));
    // Turning segments back on selects the first segment (index 0) and sends its 10 s.
    QVERIFY(panel->click("workSegmentMode"));
    QCOMPARE(panel->para("m_nUseSeparateCounter"), QString("1"));
    QCOMPARE(panel->text("workCountdown"), QString("10S"));
    QCOMPARE(panel->material("m_nCurCountIndex"), QString("0"));
    QVERIFY(panel->waitWrite("$102=10"));
    QVERIFY(panel->exists("workSegment1"));
    QVERIFY(!panel->exists("workSegment2"));

    // With two segments a long press offers no deletion.
    QVERIFY(panel->press("workSegment0"));
    QTest::qWait(1300); // longer than the long-press time
    QVERIFY(panel->release("workSegment0"));
    QVERIFY(!panel->exists("showMessageBoxQuestion"));

    // Adding copies the last segment's time; at four segments "+" goes.
    QVERIFY(panel->exists("workSegmentAdd"));
    // Each add copies the last segment's 20 s and selects the new segment, so after two adds the
    // index is 3 and the count is 4.
    QVERIFY(panel->click("workSegmentAdd"));
    QTRY_VERIFY(panel->exists("workSegment2"));
    QVERIFY(panel->click("workSegmentAdd"));
    QTRY_VERIFY(panel->exists("workSegment3"));
    QVERIFY(!panel->exists("workSegmentAdd"));
    QCOMPARE(panel->material("m_nSegmentCount"), QString("4"));
    QCOMPARE(panel->material("m_nDestTimer3"), QString("20"));
    QCOMPARE(panel->material("m_nDestTimer4"), QString("20"));
    QCOMPARE(panel->para("m_nSegmentCount"), QString("4"));
    QCOMPARE(panel->material("m_nCurCountIndex"), QString("3"));

    // Four distinct times; select segment 3, then delete segment 2.
    panel->setMaterial("m_nDestTimer3", "30");
    panel->setMaterial("m_nDestTimer4", "40");
    panel->showWorkScreen();
    // Clearing the log means the $102=30 waited for next can only come from selecting the third
    // segment.
    panel->controller().clearWrites();
    QVERIFY(panel->click("workSegment2"));
    QTRY_COMPARE(panel->text("workCountdown"), QString("30S"));
    QCOMPARE(panel->material("m_nCurCountIndex"), QString("2"));
    QVERIFY(panel->waitWrite("$102=30"));

    // Held without release: the question box must appear while the finger is still down, and the
    // pending command names index 1, the second segment.
    QVERIFY(panel->press("workSegment1"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->release("workSegment1"));
    QCOMPARE(panel->para("m_strMessageCmd"), QString("Qml##delete_counter##1"));
    QCOMPARE(panel->para("m_strMessageCmdTo"), QString("VevOdaraMotion"));
    // Nothing changes before the operator confirms.
    QCOMPARE(panel->material("m_nSegmentCount"), QString("4"));
    // $102=30 was already sent on selection, so clearing again proves the deletion sends it once
    // more.
    panel->controller().clearWrites();
    QVERIFY(panel->click("boxConfirm"));
    QTRY_COMPARE(panel->material("m_nSegmentCount"), QString("3"));
    QCOMPARE(panel->material("m_nDestTimer1"), QString("10"));
    QCOMPARE(panel->material("m_nDestTimer2"), QString("30"));
    QCOMPARE(panel->material("m_nDestTimer3"), QString("40"));
    // The freed fourth slot is zeroed both in the material file and in the parameters.
    QCOMPARE(panel->material("m_nDestTimer4"), QString("0"));
    QCOMPARE(panel->para("m_nDestTimer4"), QString("0"));
    QCOMPARE(panel->para("m_nSegmentCount"), QString("3"));
    QCOMPARE(panel->material("m_nCurCountIndex"), QString("1")); // old segment 3 stays selected
    QTRY_VERIFY(!panel->exists("workSegment3"));
    QCOMPARE(panel->text("workCountdown"), QString("30S"));
    QVERIFY(panel->waitWrite("$102=30"));
    QVERIFY(panel->exists("workSegmentAdd"));
}

// The counter shows at most five digits and wraps above 99999: 100000 shows 1 and 150000 shows
// 50001, while 99999 and smaller values show as they are.
void TestPressingJob::counter_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("150000") << "150000"
                            << "50001";
    QTest::newRow("100000") << "100000"
                            << "1";
    QTest::newRow("99999") << "99999"
                           << "99999";
    QTest::newRow("7") << "7"
                       << "7";
}

void TestPressingJob::counter()
{
    QFETCH(QString, count);
    QFETCH(QString, shown);
    // Register 122 carries the press count; QTRY waits for the next status reply to bring it to
    // the screen.
    panel->controller().setRegister(122, count);
    QTRY_COMPARE(panel->text("workCounter"), shown);
}

// Choosing the current material again sends nothing, while another tile, or the same tile after
// the user has changed, loads and sends that preset.
void TestPressingJob::materialChoice_data()
{
    QTest::addColumn<bool>("otherUser");
    QTest::addColumn<int>("tile");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QString>("caption");
    QTest::newRow("current material again") << false << 0 << false << "主界面";
    QTest::newRow("another material") << false << 3 << true << "HTV";
    QTest::newRow("same slot, another user") << true << 0 << true << "主界面";
}

void TestPressingJob::materialChoice()
{
    QFETCH(bool, otherUser);
    QFETCH(int, tile);
    QFETCH(bool, sends);
    QFETCH(QString, caption);

    // Another user with the same slots but other presets.
    const QString library = panel->home().configDir() + "TechLibrary/MainMaterial/";
    // Alice gets the same slots as Guest, with every preset set to 150 °C and 25 s, so her values
    // can only come from her own folder.
    QVERIFY(TestHome::copyTree(library + "Guest", library + "Alice"));
    for (int i = 0; i < 8; ++i) {
        Ini::write(library + QString("Alice/%1.ini").arg(i), "m_nDestTemperature", "150");
        Ini::write(library + QString("Alice/%1.ini").arg(i), "m_nDestTimer", "25");
    }
    Ini::write(library + "Guest/3.ini", "m_nDestTemperature", "165");
    Ini::write(library + "Guest/3.ini", "m_nDestTimer", "15");

    // m_nRunSide 1 and m_nFirstOnTemper 1 are seeded so the checks below show whether a choice
    // resets them.
    panel->setPara("m_nTabBarIndex", "0");
    panel->setPara("m_nRunSide", "1");
    panel->setPara("m_nFirstOnTemper", "1"); // the old destination had been reached
    QVERIFY(panel->click("workAppButton"));
    QTRY_VERIFY(panel->exists("materialTile0"));
    QCOMPARE(panel->para("m_lastUserName"), QString("Guest"));
    if (otherUser)
        panel->setPara("m_curUserName", "Alice"); // as the login page does
    // Clearing the log leaves only what the choice itself sends.
    panel->controller().clearWrites();

    QVERIFY(panel->click(QString("materialTile%1").arg(tile)));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    // Three status replies give the work screen time to send the preset before the wire is read.
    QVERIFY(panel->waitStatusReplies(3));

    // 150 is Alice's preset, 165 Guest's slot 3 as written above, and 100 the Guest slot 0 preset
    // the temporary home starts with.
    const QString temperature = otherUser ? "150" : (tile == 3 ? "165" : "100");
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString::number(tile));
    QCOMPARE(panel->para("m_strMaterialSelName"), caption);
    QCOMPARE(panel->para("m_nDestTemperature"), temperature);
    QCOMPARE(panel->para("m_nTabBarIndex"), QString("0"));
    QCOMPARE(panel->text("workMaterialName"), caption);
    QCOMPARE(panel->text("workDestTemp"), temperature + "℃");
    const QStringList wire = panel->controller().writes();
    // set_temperature writes destination and offset; the work screen then sends the preset.
    QCOMPARE(wire.contains("$106=0"), sends);
    // The preset goes out in tenths, so 165 is sent as $100=1650.
    QCOMPARE(wire.contains("$100=" + temperature + "0"), sends);
    QCOMPARE(panel->para("m_nRunSide"), QString(sends ? "0" : "1"));
    // A new material is followed from the platen's temperature, not held at its destination.
    QCOMPARE(panel->para("m_nFirstOnTemper"), QString(sends ? "0" : "1"));
    // m_nNeedSetPara ends at 0 whether or not anything was sent.
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
}

// Typed values clamp to 0–220 °C: 250 °C stores 220; 10 °F is below freezing, so 0.0 °C is stored
// and 32 °F shown; 356 °F is exactly 180.0 °C.
void TestPressingJob::temperaturePage_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("shown");
    QTest::newRow("250 °C") << 0 << "250"
                            << "220"
                            << "$100=2200"
                            << "220℃";
    QTest::newRow("10 °F") << 1 << "10"
                           << "0.0"
                           << "$100=0"
                           << "32℉";
    QTest::newRow("356 °F") << 1 << "356"
                            << "180.0"
                            << "$100=1800"
                            << "356℉";
    QTest::newRow("95 °C") << 0 << "95"
                           << "95"
                           << "$100=950"
                           << "95℃";
}

void TestPressingJob::temperaturePage()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, wire);
    QFETCH(QString, shown);

    panel->setPara("m_nCurTemeratureUnit", QString::number(unit));
    panel->setMaterial("m_nDestTemperature", "150");
    panel->showWorkScreen();
    QVERIFY(panel->click("workTempStrip"));
    QTRY_VERIFY(panel->exists("setPointField"));
    // The field opens in the current unit: 150 °C is shown as 302 °F.
    QCOMPARE(panel->text("setPointField"), unit == 0 ? QString("150") : QString("302"));
    typeDigits(typed); // the first digit replaces the whole value
    QCOMPARE(panel->text("setPointField"), typed);
    QVERIFY(panel->click("key_ok"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    QCOMPARE(panel->material("m_nDestTemperature"), stored);
    QCOMPARE(panel->para("m_nDestTemperature"), stored);
    QCOMPARE(panel->text("workDestTemp"), shown);
    QVERIFY(panel->waitWrite(wire));
}

void TestPressingJob::temperaturePageUnitAndEmptyField()
{
    panel->setPara("m_nCurTemeratureUnit", "0");
    panel->setMaterial("m_nDestTemperature", "180");
    panel->showWorkScreen();
    // The temperature panel opens the same set-point page as the strip.
    QVERIFY(panel->click("workTempPanel"));
    QTRY_VERIFY(panel->exists("setPointField"));
    QCOMPARE(panel->text("setPointTitle"), QString("设置温度℃"));

    // The unit key converts the field (180 °C to 356 °F), changes the title and switches the
    // stored unit parameter at once, before OK.
    QVERIFY(panel->click("key_unit"));
    QCOMPARE(panel->text("setPointField"), QString("356"));
    QCOMPARE(panel->text("setPointTitle"), QString("设置温度℉"));
    QCOMPARE(panel->para("m_nCurTemeratureUnit"), QString("1"));
    QVERIFY(panel->click("key_unit"));
    QCOMPARE(panel->text("setPointField"), QString("180"));
    QCOMPARE(panel->para("m_nCurTemeratureUnit"), QString("0"));
    // The converted value is selected as at opening: the digits typed next replace it.
    QVERIFY(panel->click("key_unit"));
    QVERIFY(panel->click("key_3"));
    QVERIFY(panel->click("key_5"));
    QVERIFY(panel->click("key_6"));
    QCOMPARE(panel->text("setPointField"), QString("356"));
    QVERIFY(panel->click("key_unit"));
    QCOMPARE(panel->text("setPointField"), QString("180"));

    // + and - clamp; delete takes the last digit.
    QVERIFY(panel->click("key_plus"));
    // + works on the field: 180 becomes 181, and delete then removes the last digit, leaving 18.
    QCOMPARE(panel->text("setPointField"), QString("181"));
    QVERIFY(panel->click("key_delete"));
    QCOMPARE(panel->text("setPointField"), QString("18"));

    QVERIFY(panel->click("key_C"));
    QCOMPARE(panel->text("setPointField"), QString(""));
    // OK on an empty field is refused with a message; the page stays open and the stored
    // destination keeps 180.
    QVERIFY(panel->click("key_ok"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->para("m_strMessageInfo"), QString("值不能为空"));
    QVERIFY(panel->exists("setPointField"));
    QCOMPARE(panel->material("m_nDestTemperature"), QString("180"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));

    // Back stores nothing.
    typeDigits("99");
    QVERIFY(panel->click("key_back"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    QCOMPARE(panel->material("m_nDestTemperature"), QString("180"));
    // No $106=0 means no set point was sent, since a stored temperature is sent together with that
    // offset.
    QVERIFY(!panel->controller().writes().contains("$106=0"));
}

// Typed times clamp to 1–999 in the field itself, and editing segment index 2 writes only
// m_nDestTimer3, the key numbered from 1.
void TestPressingJob::timerPage_data()
{
    QTest::addColumn<bool>("separate");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("wire");
    QTest::newRow("single, 0 shows 1")
        << false << 0 << "0"
        << "1" << QStringList{"m_nDestTimer", "m_nDestTimer1"} << "$102=1";
    QTest::newRow("single, 1000 shows 999")
        << false << 0 << "1000"
        << "999" << QStringList{"m_nDestTimer", "m_nDestTimer1"} << "$102=999";
    QTest::newRow("segment 3 of 4") << true << 2 << "25"
                                    << "25" << QStringList{"m_nDestTimer3"} << "$102=25";
}

void TestPressingJob::timerPage()
{
    QFETCH(bool, separate);
    QFETCH(int, segment);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QStringList, keys);
    QFETCH(QString, wire);

    panel->setPara("m_nUseSeparateCounter", separate ? "1" : "0");
    panel->setMaterial("m_nSegmentCount", "4");
    // Segment k gets k times 10 seconds, so the field must open on (segment + 1) * 10, for segment
    // 2 that is 30.
    for (int k = 1; k <= 4; ++k)
        panel->setMaterial(QString("m_nDestTimer%1").arg(k), QString::number(k * 10));
    panel->setPara("m_nNeedSetPara", "1");
    panel->showWorkScreen();
    if (separate) {
        QVERIFY(panel->click(QString("workSegment%1").arg(segment)));
        QTRY_COMPARE(panel->material("m_nCurCountIndex"), QString::number(segment));
    }
    QVERIFY(panel->click("workTimePanel"));
    QTRY_VERIFY(panel->exists("setPointField"));
    // m_nSideTimerSet records which segment the page edits, 0 in single mode.
    QCOMPARE(panel->para("m_nSideTimerSet"), QString::number(segment));
    QCOMPARE(panel->text("setPointField"), QString::number((segment + 1) * 10));
    typeDigits(typed);
    QCOMPARE(panel->text("setPointField"), field);
    // The log is cleared and m_nNeedSetPara re-armed just before OK, so the last two checks prove
    // OK itself sent the time and cleared the flag.
    panel->controller().clearWrites();
    panel->setPara("m_nNeedSetPara", "1");
    QVERIFY(panel->click("key_ok"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    for (const QString &key : keys) {
        QCOMPARE(panel->material(key), field);
        QCOMPARE(panel->para(key), field);
    }
    QVERIFY(panel->waitWrite(wire));
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
}

void TestPressingJob::renameSelfMaterial()
{
    const QString folder =
        panel->home().configDir() + "TechLibrary/MainMaterial/Guest/SelfMaterial/";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(Ini::write(folder + "Foo.ini", "m_nDestTemperature", "175"));
    // Index 9 selects a self-made material, looked up by its name in the SelfMaterial folder,
    // which is why Foo's 175 °C shows.
    panel->setPara("m_strMaterialSelNameIndex", "9");
    panel->setPara("m_strMaterialSelName", "Foo");
    panel->showWorkScreen();
    QCOMPARE(panel->text("workMaterialName"), QString("Foo"));
    QCOMPARE(panel->text("workDestTemp"), QString("175℃"));

    QVERIFY(panel->click("workMaterialBox"));
    QTRY_VERIFY(panel->exists("keyboardField"));
    QCOMPARE(panel->text("keyboardField"), QString("Foo"));

    // The whole name is selected: delete empties the field, and an empty name is refused.
    QVERIFY(panel->click("textkey_#del"));
    QCOMPARE(panel->text("keyboardField"), QString(""));
    QVERIFY(panel->click("textkey_#ok"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->para("m_strMessageInfo"), QString("材质名称不能为空"));
    QVERIFY(panel->exists("keyboardField"));
    // A refused rename keeps the old file.
    QVERIFY(QFile::exists(folder + "Foo.ini"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));

    for (const char *key : {"textkey_b", "textkey_a", "textkey_r"})
        QVERIFY(panel->click(key));
    QCOMPARE(panel->text("keyboardField"), QString("bar"));
    QVERIFY(panel->click("textkey_#ok"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    // Renaming moves the file, settings included, and changes only the selected name, not its
    // index.
    QVERIFY(!QFile::exists(folder + "Foo.ini"));
    QCOMPARE(Ini::read(folder + "bar.ini", "m_nDestTemperature"), QString("175"));
    QCOMPARE(panel->para("m_strMaterialSelName"), QString("bar"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("9"));
    QCOMPARE(panel->text("workMaterialName"), QString("bar"));
}

void TestPressingJob::silentControllerIsShown()
{
    ScriptedController &c = panel->controller();
    // Register 99 gives a real platen reading and two further registers feed other status values,
    // so before silence nothing on the screen shows the placeholder.
    c.setRegister(99, "1786");
    c.setRegister(120, "253");
    c.setRegister(121, "456");
    QVERIFY(panel->waitStatusReplies(2));
    const QString actual = panel->text("workActualTemp");
    QVERIFY(actual != "--");
    QVERIFY(!panel->exists("workNoAnswer"));

    // Unplugged or silent: no believable values, and the sign instead of the clock.
    c.setSilent(true);
    // Silence is only noticed after the controller misses replies, so up to ten seconds are
    // allowed for the sign to appear.
    QTRY_VERIFY_WITH_TIMEOUT(panel->exists("workNoAnswer"), 10000);
    QCOMPARE(panel->text("workActualTemp"), QString("--"));
    QCOMPARE(panel->text("workAmbient"), QString("--"));
    QCOMPARE(panel->text("workHumidity"), QString("--"));
    QCOMPARE(panel->text("workPressure"), QString("--"));
    QVERIFY(!panel->exists("workClock"));

    // The next status line clears it.
    c.setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->exists("workNoAnswer"), 10000);
    // The first reply after silence restores the same reading as before.
    QTRY_COMPARE(panel->text("workActualTemp"), actual);
    QVERIFY(panel->text("workAmbient") != "--");
    QVERIFY(panel->exists("workClock"));
}

QTEST_MAIN(TestPressingJob)
#include "tst_pressing_job.moc"
