/*
 * Drives the information and settings pages through the real window, clicking items by objectName
 * and typing through the on-screen keypad, then checks what the pages show, what they store as
 * parameters, what the home's journal records and what the controller receives. Each slot works on
 * the panel fixture inherited from PanelTest. The private helpers are shared by the slots:
 * typeInto enters a value as an operator would, and rowTexts and fieldText read the results back.
 * Each _data function supplies rows to the slot of the same name, which fetches them as columns
 * and runs once per row.
 */
#include "board.h"
#include "paneltest.h"

#include <QQuickItem>
#include <QtTest>

namespace {
// Page sources opened directly with showPage, without going through the menus; kProductDate is
// also a row of accessCodeEchoedAsDots_data.
const QString kAbout = "qrc:/VevOdara_new/Design/Application/AboutMachine/AboutMachine.qml";
const QString kMachineTime = "qrc:/VevOdara_new/Design/Application/Setting/machinetime.qml";
const QString kProductDate = "qrc:/VevOdara_new/Design/Application/Setting/productdate.qml";
} // namespace

// The information pages as an operator meets them: the real window and modules on a temporary
// home, the production records in the home's record file, the clock set through the board.
class TestInfoPages : public PanelTest
{
    Q_OBJECT
private slots:
    void menuTiles_data();
    void menuTiles();
    void productionStatistics();
    void versionWithoutWirelessNetwork();
    void dayLimit_data();
    void dayLimit();
    void setMachineTime();
    void factoryDate();
    void accessCodeEchoedAsDots_data();
    void accessCodeEchoedAsDots();

private:
    // Opens the keypad of a field and types keys ("2024" taps 2, 0, 2, 4), then confirms.
    void typeInto(const QString &field, const QString &keys);
    // Collects one property from every row item of that name, in their on-screen order from top to
    // bottom, so comparisons can rely on the order.
    QStringList rowTexts(const QString &objectName, const char *property);
    // Returns a "<no name>" string instead of failing when the field is absent, so a comparison
    // against it fails with a readable value.
    QString fieldText(const QString &objectName);
};

// A failing QVERIFY here only returns from this helper; the calling slot records the failure but
// carries on with its next step.
void TestInfoPages::typeInto(const QString &field, const QString &keys)
{
    QQuickItem *input = panel->item(field);
    QVERIFY2(input, qPrintable(field));
    QQuickItem *text = input->property("textInput").value<QQuickItem *>();
    QVERIFY(text);
    // The click goes to the window at the centre of the field's inner text item, mapped into scene
    // coordinates, as a touch on the screen would.
    const QPoint at = text->mapToScene(QPointF(text->width() / 2, text->height() / 2)).toPoint();
    QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
    // The keypad opens asynchronously, so this waits for it; key_清空 is tapped before typing so the
    // new keys do not join the field's earlier text.
    QTRY_VERIFY(panel->exists("key_清空"));
    QVERIFY(panel->click("key_清空"));
    // Each character needs a key named key_<character>; a character with no such key fails and
    // names itself in the message.
    for (const QChar c : keys)
        QVERIFY2(panel->click("key_" + QString(c)), qPrintable(QString(c)));
    QVERIFY(panel->click("key_确定"));
    // Waiting for the confirm key to disappear means the keypad has closed before the caller reads
    // the field back.
    QTRY_VERIFY(!panel->exists("key_确定"));
}

QStringList TestInfoPages::rowTexts(const QString &objectName, const char *property)
{
    QStringList texts;
    const auto rows = panel->rowsTopDown(objectName);
    for (QQuickItem *row : rows)
        texts << row->property(property).toString();
    return texts;
}

QString TestInfoPages::fieldText(const QString &objectName)
{
    QQuickItem *input = panel->item(objectName);
    if (!input)
        return "<no " + objectName + ">";
    return input->property("textInput").value<QQuickItem *>()->property("text").toString();
}

void TestInfoPages::menuTiles_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    // Each row gives the tile clicked on the menu, the objectName of the page it must open and the
    // title that page shows.
    QTest::newRow("instructions") << "menuTile1"
                                  << "instructionPage"
                                  << "操作指南";
    QTest::newRow("machine information") << "menuTile2"
                                         << "aboutMachinePage"
                                         << "关于本机";
    QTest::newRow("after-sales") << "menuTile5"
                                 << "contactPage"
                                 << "售后";
    QTest::newRow("USB stick") << "menuTile6"
                               << "usbPage"
                               << "U盘文件";
}

// Each tile opens its page, and back leads to the menu again.
void TestInfoPages::menuTiles()
{
    QFETCH(QString, tile);
    QFETCH(QString, page);
    QFETCH(QString, title);
    // Tab index 1 is the second pager page, so once the slide ends the pager's contentX equals one
    // pager width, which is what is awaited below.
    panel->setPara("m_nTabBarIndex", "1");
    panel->showPage("qrc:/VevOdara_new/Design/ApplicationDesigner.qml");
    QTRY_VERIFY(panel->exists(tile));
    // The pager slides to the menu page as it opens.
    QQuickItem *pager = panel->item("mainAppSwipe");
    QVERIFY(pager);
    QObject *pages = pager->property("contentItem").value<QObject *>();
    // The tile is clicked only after the slide settles, so the click lands where the tile finally
    // rests.
    QTRY_COMPARE(pages->property("contentX").toReal(), pager->width());
    QVERIFY(panel->click(tile));
    QTRY_VERIFY(panel->exists(page));
    QCOMPARE(panel->text("pageTitleText"), title);
    QVERIFY(panel->click("backKey"));
    QTRY_VERIFY(panel->exists("applicationPage"));
}

void TestInfoPages::productionStatistics()
{
    QFile records(panel->home().configDir() + "TechLibrary/Production/ProductionCount.ini");
    QVERIFY(records.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The last day's value holds a blank: three parts, not a record of the file's form.
    records.write("[2026]\n12\\01=17\n12\\02=250\n12\\03=4 extra\n");
    records.close();
    panel->setPara("m_nProductionCount", "123456");
    // Set to 1 so the check after going back shows that leaving the page resets it to 0.
    panel->setPara("m_nNeedSetPara", "1");

    QVERIFY(panel->click("workCounterBox"));
    QTRY_VERIFY(panel->exists("productionPage"));
    // Above 99999 the title shows the total as stored.
    QCOMPARE(panel->text("pageTitleText"), QString("总数: 123456"));
    // The rows are built after the page appears, so their tags are awaited; the values are then
    // read at once from the same rows.
    QTRY_COMPARE(rowTexts("productionRow", "tag"), (QStringList{"2026/12/01", "2026/12/02"}));
    QCOMPARE(rowTexts("productionRow", "value"), (QStringList{"17", "250"}));

    QVERIFY(panel->click("backKey"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
    // The work screen is alive: its start key reaches the press, and coming back did not send
    // the set-points again.
    QVERIFY(panel->waitStatusReplies(2));
    QVERIFY(panel->click("workStartButton"));
    // Exactly one M190 reaches the controller and no $100= set-point line is sent, so returning
    // from the page sent nothing extra.
    QTRY_VERIFY(panel->controller().countWrites("M190") == 1);
    QCOMPARE(panel->controller().countWrites("$100="), 0);
}

void TestInfoPages::versionWithoutWirelessNetwork()
{
    panel->showPage(kAbout);
    QVERIFY(panel->click("aboutVersion"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    // The test machine has no wireless profile: the version alone, no second line.
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(),
             QString("R4_V1.02.018"));
    QCOMPARE(panel->para("m_strMessageTitle"), QString("软件版本"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));
}

void TestInfoPages::dayLimit_data()
{
    QTest::addColumn<QStringList>("steps"); // "field=keys", typed in order
    QTest::addColumn<QString>("day");
    // Each row types the steps in order and then reads the day field: 31 typed in January, then
    // month 2 of 2024, leaves 29; typing 31 straight into April leaves 30; 31 in March kept when
    // moving to December stays 31.
    QTest::newRow("February of a leap year")
        << QStringList{"timeYear=2024", "timeMonth=1", "timeDay=31", "timeMonth=2"} << "29";
    QTest::newRow("February of a common year")
        << QStringList{"timeYear=2025", "timeMonth=1", "timeDay=31", "timeMonth=2"} << "28";
    QTest::newRow("leap to common year in February")
        << QStringList{"timeYear=2024", "timeMonth=2", "timeDay=29", "timeYear=2025"} << "28";
    QTest::newRow("January to April")
        << QStringList{"timeYear=2025", "timeMonth=1", "timeDay=31", "timeMonth=4"} << "30";
    QTest::newRow("a day typed beyond April's end")
        << QStringList{"timeYear=2025", "timeMonth=4", "timeDay=31"} << "30";
    QTest::newRow("back to a long month keeps the day")
        << QStringList{"timeYear=2025", "timeMonth=3", "timeDay=31", "timeMonth=12"} << "31";
}

void TestInfoPages::dayLimit()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, day);
    panel->showPage(kMachineTime);
    QVERIFY(panel->exists("machineTimePage"));
    for (const QString &step : steps) {
        // Every step must hold an '=', so that parts has the field name first and the keys second.
        const QStringList parts = step.split('=');
        typeInto(parts.at(0), parts.at(1));
    }
    QCOMPARE(fieldText("timeDay"), day);
}

void TestInfoPages::setMachineTime()
{
    // The board's home folder, where the clock page's record goes.
    QVERIFY(QDir().mkpath(Board::instance().path("/home/rvk")));
    panel->showPage(kMachineTime);
    const QDate today = QDate::currentDate();
    // The page opens on today's date; only year and month are checked against it.
    QCOMPARE(fieldText("timeYear"), QString::number(today.year()));
    QCOMPARE(fieldText("timeMonth"), QString::number(today.month()));

    typeInto("timeYear", "2024");
    typeInto("timeMonth", "2");
    typeInto("timeDay", "29");
    typeInto("timeHour", "7");
    typeInto("timeMinute", "5");
    typeInto("timeSecond", "0");
    // Out of range: held at the field's bounds.
    typeInto("timeHour", "25");
    // 25 is held at 23, and that clamped hour is the one the journal line below carries.
    QCOMPARE(fieldText("timeHour"), QString("23"));

    QVERIFY(panel->click("timeConfirm"));
    QTRY_VERIFY(panel->exists("aboutMachinePage"));
    // The date command carries fields unpadded: month 2, hour 23 from the clamp, minute 5 and
    // second 0 give '2024-2-29 23:5:0', followed by hwclock on its own line.
    QTRY_VERIFY(
        panel->home().journal().contains("date -s '2024-2-29 23:5:0'\nhwclock --systohc\n"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(),
             QString("日期时间设置成功"));
    QVERIFY(panel->click("boxConfirm"));
}

void TestInfoPages::factoryDate()
{
    panel->setPara("m_sProductDate", "2025-01-01");
    panel->showPage(kProductDate);
    QCOMPARE(panel->item("productDateShown")->property("value").toString(), QString("2025-01-01"));
    // Four taps on the title leave the lock hidden and the fifth shows it, so the count of taps
    // matters.
    for (int tap = 1; tap <= 4; ++tap)
        QVERIFY(panel->click("pageTitle"));
    QVERIFY(!panel->exists("productDateLock"));
    QVERIFY(panel->click("pageTitle"));
    QTRY_VERIFY(panel->exists("productDateLock"));

    // A wrong code: told so, still locked.
    QVERIFY(panel->click("productDateLock"));
    QTRY_VERIFY(panel->exists("productDatePassword"));
    typeInto("productDatePassword", "530619");
    QVERIFY(panel->click("productDateLock"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(),
             QString("密码错误，请重新输入。"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));
    // After a wrong code the editable date field still does not appear.
    QVERIFY(!panel->exists("productDateField"));

    typeInto("productDatePassword", "530618");
    QVERIFY(panel->click("productDateLock"));
    QTRY_VERIFY(panel->exists("productDateField"));
    // Once unlocked, the code field and the read-only value are both replaced by the editable
    // field.
    QVERIFY(!panel->exists("productDatePassword"));
    QVERIFY(!panel->exists("productDateShown"));

    // Any text is a factory date, stored as typed.
    typeInto("productDateField", "2025-13-45");
    // The parameter takes the typed text as soon as the keypad confirms, before productDateConfirm
    // is clicked.
    QCOMPARE(panel->para("m_sProductDate"), QString("2025-13-45"));
    QVERIFY(panel->click("productDateConfirm"));
    QTRY_VERIFY(!panel->exists("productDateField"));
    // Confirming returns the page to its read-only state, showing the stored text with neither
    // lock nor confirm key.
    QCOMPARE(panel->item("productDateShown")->property("value").toString(), QString("2025-13-45"));
    QVERIFY(!panel->exists("productDateLock"));
    QVERIFY(!panel->exists("productDateConfirm"));
}

void TestInfoPages::accessCodeEchoedAsDots_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<QString>("field");
    // Each row gives the page, the lock item revealed by five title taps, and the code field that
    // lock opens.
    QTest::newRow("factory date") << kProductDate << "productDateLock"
                                  << "productDatePassword";
    QTest::newRow("machine parameters")
        << "qrc:/VevOdara_new/Design/Application/Setting/CtrlTemperature.qml"
        << "lockIcon"
        << "accessCodeField";
}

// The factory's access code never shows in clear: neither in its field nor on the keypad
// while it is typed.
void TestInfoPages::accessCodeEchoedAsDots()
{
    QFETCH(QString, page);
    QFETCH(QString, lock);
    QFETCH(QString, field);
    panel->showPage(page);
    for (int tap = 0; tap < 5; ++tap)
        QVERIFY(panel->click("pageTitle"));
    QTRY_VERIFY(panel->exists(lock));
    QVERIFY(panel->click(lock));
    QTRY_VERIFY(panel->exists(field));
    QQuickItem *text = panel->item(field)->property("textInput").value<QQuickItem *>();
    const QPoint at = text->mapToScene(QPointF(text->width() / 2, text->height() / 2)).toPoint();
    QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(panel->exists("keypadField"));
    QVERIFY(panel->click("key_5"));
    QVERIFY(panel->click("key_3"));
    QQuickItem *keypad = panel->item("keypadField");
    // The keypad holds the digits typed, "53", while its echo mode is Password.
    QCOMPARE(keypad->property("text").toString(), QString("53"));
    QCOMPARE(keypad->property("echoMode").toInt(), 2 /* TextInput.Password */);
    // displayText is what is drawn; with password echo it holds mask characters, so the absence of
    // '5' shows the typed digit never appears.
    QVERIFY(!keypad->property("displayText").toString().contains('5'));
    QVERIFY(panel->click("key_确定"));
    QTRY_VERIFY(!panel->exists("keypadField"));
    // After the keypad closes, the field's own text item also keeps Password echo.
    QCOMPARE(text->property("echoMode").toInt(), 2);
}

QTEST_MAIN(TestInfoPages)
#include "tst_info_pages.moc"
