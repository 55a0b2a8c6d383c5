/*
 * Drives the self-material wizard through the panel window, from the name keyboard to the
 * temperature page and then the timer page. Each case checks both the screen and the INI file the
 * wizard writes under the current user's SelfMaterial folder. beforeCase runs before each case: it
 * empties the Guest folder and presets the name the keyboard opens with, so cases start with no
 * stored materials and a known name. The helpers chain in wizard order: open the name page,
 * confirm a name to reach the temperature page, then replace and confirm each value.
 * newUserGetsOwnMaterial instead reaches the wizard from the menu as a freshly logged-in user.
 */
#include "inifile.h"
#include "pagedriver.h"
#include "paneltest.h"

#include <QQuickItem>
#include <QtTest>

using namespace PageDriver;

// The three steps of a new self-material (name, temperature, time) through the real window,
// with the real parameter module on a temporary home.
class TestSelfMaterialWizard : public PanelTest
{
    Q_OBJECT
protected:
    void beforeCase() override;

private slots:
    void createMaterial_data();
    void createMaterial();
    void unitKeyConvertsBothWays();
    void emptyNameAndValues();
    void backSteps();
    void overwriteExisting();
    void newUserGetsOwnMaterial();

private:
    // Each user's materials live in a folder of their own under the config dir; cases that do not
    // log in write to Guest's.
    QString selfFolder(const QString &user = "Guest") const
    {
        return panel->home().configDir() + "TechLibrary/MainMaterial/" + user + "/SelfMaterial/";
    }
    void openNamePage()
    {
        panel->showPage(
            "qrc:/VevOdara_new/Design/Application/SelfMaterial/MaterialNameKeyboard.qml");
        QVERIFY(waitPage(*panel, "selfMaterialNameKeyboard"));
    }
    // Name page to the temperature page with a new name.
    void nameNew(const QString &name)
    {
        openNamePage();
        QVERIFY(typeText(*panel, name));
        QVERIFY(panel->click("textkey_#ok"));
        QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    }
    // Replaces the shown value and confirms.
    void enter(const QString &digits)
    {
        QVERIFY(panel->click("key_C"));
        QVERIFY(typeDigits(*panel, digits));
        QVERIFY(panel->click("key_ok"));
    }
    void closeMessage(const QString &info) { PageDriver::closeMessage(*panel, info); }
};

void TestSelfMaterialWizard::beforeCase()
{
    // Removing the folder also removes files a previous case left, so existence checks start from
    // nothing.
    QDir(selfFolder()).removeRecursively();
    // The name page opens with this name pre-selected, which createMaterial and backSteps rely on.
    panel->setPara("m_sAddMaterialName", "M1");
}

void TestSelfMaterialWizard::createMaterial_data()
{
    // unit 0 is °C and 1 is °F, matching the page titles checked below; stored values are always
    // in °C.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QString>("storedTemperature");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("storedTime");
    QTest::newRow("°C within range") << 0 << 195 << QString("195") << 25 << QString("25");
    // Stored °C is capped at 220 and the time at 999.
    QTest::newRow("°C above 220, time above 999")
        << 0 << 250 << QString("220") << 1500 << QString("999");
    // 500 °F is 260 °C, so it is stored as the cap; the °F path writes one decimal, the °C path
    // none.
    QTest::newRow("°F above 428") << 1 << 500 << QString("220.0") << 999 << QString("999");
    // 10 °F is about -12.2 °C, raised to the floor 0.0.
    QTest::newRow("°F below 32") << 1 << 10 << QString("0.0") << 60 << QString("60");
    // (375 − 32) × 5/9 = 190.56, rounded to one decimal as 190.6.
    QTest::newRow("°F to one decimal") << 1 << 375 << QString("190.6") << 8 << QString("8");
    // A preset of 0 s would not run: the wizard keeps to the work screen's 1 to 999 s.
    QTest::newRow("time 0") << 0 << 180 << QString("180") << 0 << QString("1");
}

void TestSelfMaterialWizard::createMaterial()
{
    QFETCH(int, unit);
    QFETCH(int, temperature);
    QFETCH(QString, storedTemperature);
    QFETCH(int, time);
    QFETCH(QString, storedTime);

    panel->setPara("m_nCurTemeratureUnit", QString::number(unit));
    // Raised before the wizard so the final check can show that finishing resets it to 0.
    panel->setPara("m_nNeedSetPara", "1");
    openNamePage();
    QCOMPARE(panel->text("keyboardField"), QString("M1"));
    // The first letter replaces the pre-selected name.
    QVERIFY(typeText(*panel, "Mug_2"));
    QCOMPARE(panel->text("keyboardField"), QString("Mug_2"));
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    // The INI exists as soon as the name is confirmed, before any value has been entered.
    const QString file = selfFolder() + "Mug_2.ini";
    QVERIFY(QFile::exists(file));
    QCOMPARE(panel->para("m_sAddMaterialName"), QString("Mug_2"));
    // A new self-material starts at 100 °C.
    QCOMPARE(panel->text("setPointField"), unit == 0 ? QString("100") : QString("212"));
    QCOMPARE(panel->text("setPointTitle"), unit == 0 ? QString("设置温度℃") : QString("设置温度℉"));

    enter(QString::number(temperature));
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    // The temperature is written when confirmed, before the time is entered.
    QCOMPARE(Ini::read(file, "m_nDestTemperature"), storedTemperature);
    QCOMPARE(panel->text("setPointField"), QString("60"));

    enter(QString::number(time));
    QVERIFY(waitPage(*panel, "materialStatusBar"));
    // Each of the five timer keys receives the same confirmed time.
    for (const char *key :
         {"m_nDestTimer", "m_nDestTimer1", "m_nDestTimer2", "m_nDestTimer3", "m_nDestTimer4"})
        QVERIFY2(Ini::read(file, key) == storedTime,
                 qPrintable(QString::fromLatin1(key) + " = " + Ini::read(file, key)));
    QCOMPARE(Ini::read(file, "m_nDestTemperature"), storedTemperature);
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
    QCOMPARE(panel->para("m_nCurTemeratureUnit"), QString::number(unit));
}

void TestSelfMaterialWizard::unitKeyConvertsBothWays()
{
    nameNew("tee");
    enter("180");
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    QVERIFY(panel->click("key_back"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    QCOMPARE(panel->text("setPointField"), QString("180"));

    QVERIFY(panel->click("key_unit"));
    // 180 × 9/5 + 32 = 356; converting back gives exactly 180.
    QCOMPARE(panel->text("setPointField"), QString("356"));
    QCOMPARE(panel->text("setPointTitle"), QString("设置温度℉"));
    QCOMPARE(panel->para("m_nCurTemeratureUnit"), QString("1"));
    QVERIFY(panel->click("key_unit"));
    QCOMPARE(panel->text("setPointField"), QString("180"));
    QCOMPARE(panel->text("setPointTitle"), QString("设置温度℃"));
    QCOMPARE(panel->para("m_nCurTemeratureUnit"), QString("0"));
    // The converted value is selected as at opening: digits replace it, not follow it.
    QVERIFY(panel->click("key_unit"));
    QVERIFY(panel->click("key_2"));
    QCOMPARE(panel->text("setPointField"), QString("2"));
    QVERIFY(panel->click("key_unit"));
    QVERIFY(panel->click("key_5"));
    QCOMPARE(panel->text("setPointField"), QString("5"));
    // 180 is retyped so that the confirmed value is a normal one before moving on.
    QVERIFY(panel->click("key_C"));
    QVERIFY(panel->click("key_1"));
    QVERIFY(panel->click("key_8"));
    QVERIFY(panel->click("key_0"));

    // The time page has a blank key in its place.
    QVERIFY(panel->click("key_ok"));
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    // The unit key exists only on the temperature page.
    QVERIFY(!panel->exists("key_unit"));
    QVERIFY(panel->exists("key_empty"));
}

void TestSelfMaterialWizard::emptyNameAndValues()
{
    openNamePage();
    QVERIFY(panel->click("textkey_#del"));
    QVERIFY(panel->click("textkey_#ok"));
    // An empty name is refused with a message, and no file is created.
    closeMessage("材质名称不能为空");
    QVERIFY(panel->exists("selfMaterialNameKeyboard"));
    QVERIFY(QDir(selfFolder()).entryList(QDir::Files).isEmpty());

    QVERIFY(typeText(*panel, "cap"));
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    QVERIFY(panel->click("key_C"));
    QVERIFY(panel->click("key_ok"));
    closeMessage("值不能为空");
    // A refused empty value leaves the stored default (100) untouched; the timer default is 60.
    QCOMPARE(Ini::read(selfFolder() + "cap.ini", "m_nDestTemperature"), QString("100"));

    enter("150");
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    // The time page clears with key_delete instead of key_C.
    QVERIFY(panel->click("key_delete"));
    QVERIFY(panel->click("key_ok"));
    closeMessage("值不能为空");
    QVERIFY(panel->exists("selfTimerPage"));
    QCOMPARE(Ini::read(selfFolder() + "cap.ini", "m_nDestTimer"), QString("60"));
}

void TestSelfMaterialWizard::backSteps()
{
    // Back on the name page creates nothing.
    openNamePage();
    QVERIFY(panel->click("keyboardBack"));
    QVERIFY(waitPage(*panel, "materialStatusBar"));
    // M1 is the pre-selected name, so leaving without confirming must not create it.
    QVERIFY(!QFile::exists(selfFolder() + "M1.ini"));

    // Back on the temperature page removes the material the wizard created.
    nameNew("vase");
    QVERIFY(panel->click("key_back"));
    QVERIFY(waitPage(*panel, "selfMaterialNameKeyboard"));
    QVERIFY(!QFile::exists(selfFolder() + "vase.ini"));
    // Going back keeps the typed name in the field, so confirming again recreates the same
    // material.
    QCOMPARE(panel->text("keyboardField"), QString("vase"));

    // Back on the time page keeps it with the confirmed temperature.
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    enter("205");
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    QVERIFY(panel->click("key_back"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    QCOMPARE(Ini::read(selfFolder() + "vase.ini", "m_nDestTemperature"), QString("205"));
    QCOMPARE(panel->text("setPointField"), QString("205"));
}

// A material the operator had before the wizard survives a cancelled overwrite.
void TestSelfMaterialWizard::overwriteExisting()
{
    QVERIFY(QDir().mkpath(selfFolder()));
    const QString file = selfFolder() + "foo.ini";
    // Keys beyond the wizard's own values let the later checks prove that the overwrite drops
    // them.
    const QMap<QString, QString> original = {{"m_nDestTemperature", "175"},
                                             {"m_nDestTimer", "42"},
                                             {"m_nDestPress", "55"},
                                             {"m_nSegmentCount", "3"}};
    QVERIFY(Ini::write(file, original));

    openNamePage();
    QVERIFY(typeText(*panel, "foo"));
    QVERIFY(panel->click("textkey_#ok"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QCOMPARE(panel->para("m_strMessageInfo"), QString("当前材质名称已存在，是否覆盖？"));
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->exists("selfMaterialNameKeyboard"));
    // Cancelling the overwrite question leaves the old file byte-for-byte as read before.
    QCOMPARE(Ini::readAll(file), original);

    QVERIFY(panel->click("textkey_#ok"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->click("boxConfirm"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    QCOMPARE(panel->text("setPointField"), QString("100")); // reset to a new material's values

    // Cancelling the wizard brings the old material back as it was.
    QVERIFY(panel->click("key_back"));
    QVERIFY(waitPage(*panel, "selfMaterialNameKeyboard"));
    // Backing out after a confirmed overwrite restores every original key, not just those the
    // wizard edits.
    QCOMPARE(Ini::readAll(file), original);

    // Going through with it replaces the material, and nothing of the old one is left about.
    QVERIFY(panel->click("textkey_#ok"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->click("boxConfirm"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    enter("130");
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    enter("20");
    QVERIFY(waitPage(*panel, "materialStatusBar"));
    QCOMPARE(Ini::read(file, "m_nDestTemperature"), QString("130"));
    // The pressure is the new material's default (30), not the old 55, so the file was rewritten,
    // not merged.
    QCOMPARE(Ini::read(file, "m_nDestPress"), QString("30"));
    QCOMPARE(QDir(selfFolder()).entryList(QDir::Files), QStringList{"foo.ini"});
    // No backup file of the old material remains in the config dir once the wizard finishes.
    QVERIFY(!QFileInfo::exists(panel->home().configDir() + ".selfmaterial-backup"));
}

// From a new account to its own material on the press, all through the menu: create the user,
// log in, add a material, choose its tile.
void TestSelfMaterialWizard::newUserGetsOwnMaterial()
{
    // The application view slides its pager to the menu: a tile is tapped once it is on screen.
    auto tapTile = [&](const char *tile) {
        // The tile exists before it is on screen, so existence alone does not make it tappable.
        QVERIFY(waitPage(*panel, tile));
        // The lambda is called inside QTRY_VERIFY, so each poll recomputes the tile centre until
        // the pager stops with it inside the window width.
        QTRY_VERIFY([&] {
            QQuickItem *item = panel->item(tile);
            const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            return at.x() > 0 && at.x() < panel->window()->width();
        }());
        QVERIFY(panel->click(tile));
    };
    auto openMenuTile = [&](const char *tile) {
        // Each menu visit starts from the work screen and its app button, so the pager always
        // slides from the same place.
        panel->showWorkScreen();
        QVERIFY(panel->click("workAppButton"));
        tapTile(tile);
    };
    // menuTile3 leads to the user list, where a new account is added.
    openMenuTile("menuTile3");
    QVERIFY(waitPage(*panel, "addUserRow"));
    QVERIFY(panel->click("addUserRow"));
    QVERIFY(waitPage(*panel, "userNameKeyboard"));
    QVERIFY(typeText(*panel, "dana"));
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "newUserPasswordKeyboard"));
    QVERIFY(typeText(*panel, "31"));
    QVERIFY(panel->click("textkey_#ok"));
    // The new user appears as its own row and must log in with the password just set.
    QVERIFY(waitPage(*panel, "userRow_dana"));
    QVERIFY(panel->click("userRow_dana"));
    QVERIFY(waitPage(*panel, "loginPasswordKeyboard"));
    QVERIFY(typeText(*panel, "31"));
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "workDestTemp"));
    // Only a successful login makes dana the current user, which decides the folder the wizard
    // writes to.
    QCOMPARE(panel->para("m_curUserName"), QString("dana"));

    // menuTile0 opens the self-material wizard for the logged-in user.
    openMenuTile("menuTile0");
    QVERIFY(waitPage(*panel, "selfMaterialNameKeyboard"));
    QVERIFY(typeText(*panel, "mat"));
    QVERIFY(panel->click("textkey_#ok"));
    QVERIFY(waitPage(*panel, "selfTemperaturePage"));
    enter("205");
    QVERIFY(waitPage(*panel, "selfTimerPage"));
    enter("35");
    // Finishing the wizard lands on the material list, where the new material is the first self
    // tile.
    QVERIFY(waitPage(*panel, "selfTile0"));
    QCOMPARE(panel->item("selfTile0")->property("tag").toString(), QString("mat"));
    QVERIFY(QFile::exists(selfFolder("dana") + "mat.ini"));
    // The material is stored for the logged-in user only, not for Guest.
    QVERIFY(!QFile::exists(selfFolder("Guest") + "mat.ini"));

    // Clearing the recorded writes makes the waits below count only what the tile tap sends.
    panel->controller().clearWrites();
    tapTile("selfTile0");
    QVERIFY(waitPage(*panel, "workDestTemp"));
    QTRY_COMPARE(panel->text("workDestTemp"), QString("205℃"));
    // The temperature goes out multiplied by ten (205 → 2050), the time as entered (35).
    QVERIFY(panel->waitWrite("$100=2050"));
    QVERIFY(panel->waitWrite("$102=35"));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestSelfMaterialWizard)
#include "tst_selfmaterial_wizard.moc"
