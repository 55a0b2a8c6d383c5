/*
 * Tests the user list, login, new user, edit access, rename, delete, preset reset and password
 * change pages by tapping the real window. The real parameter module writes into a temporary home,
 * and a scripted controller on the serial line records the writes the cases wait for. addUser
 * creates users through the module's own add function, run in the page's script engine, so each
 * user gets the folder and info.ini the pages read. chooseSelfMaterial then marks one of that
 * user's self-materials as chosen by setting three parameters directly. Each case opens a page,
 * drives the keyboard with typeText and confirmKeyboard, and closes any refusal message. It then
 * compares parameters, ini values and folders with what the operator should see.
 */
#include "inifile.h"
#include "pagedriver.h"
#include "paneltest.h"

#include <QQuickItem>
#include <QtTest>

using namespace PageDriver;

// The user pages as an operator meets them: taps on the real window, the real parameter module
// on a temporary home, a scripted controller on the serial line.
class TestUserPages : public PanelTest
{
    Q_OBJECT
private slots:
    void listMarksCurrentUser();
    void guestSwitchesAtOnce();
    void login_data();
    void login();
    void newUser();
    void editAccess_data();
    void editAccess();
    void rename_data();
    void rename();
    void deleteUser();
    void resetPresets();
    void changePassword();

private:
    // Each user's data sits in a folder named after the user; rename and delete are checked by
    // whether this folder exists.
    QString userFolder(const QString &user) const
    {
        return panel->home().configDir() + "TechLibrary/MainMaterial/" + user;
    }
    void addUser(const QString &user, const QString &password)
    {
        // The check on info.ini makes sure the module created the folder before a case relies on
        // it.
        panel->evaluate(QString("param_mge.add_new_user('%1', '%2')").arg(user, password));
        QVERIFY(QFile::exists(userFolder(user) + "/info.ini"));
    }
    // A self-material of the current user is the chosen material.
    void chooseSelfMaterial(const QString &user, const QString &name)
    {
        // The file holds one key, set to 175, which rename later reads back to tell whether the
        // file moved with its user.
        QDir().mkpath(userFolder(user) + "/SelfMaterial");
        QVERIFY(Ini::write(userFolder(user) + "/SelfMaterial/" + name + ".ini",
                           "m_nDestTemperature", "175"));
        panel->setPara("m_curUserName", user);
        // The cases read index 9 as this self-material selection, and expect a successful user
        // switch to put it back to 0.
        panel->setPara("m_strMaterialSelNameIndex", "9");
        panel->setPara("m_strMaterialSelName", name);
    }
    void openList()
    {
        panel->showPage("qrc:/VevOdara_new/Design/Application/UserInformation/UserInformation.qml");
        QVERIFY(waitPage(*panel, "userListPage"));
    }
    // The details page of a user, reached as the password check would lead there.
    void openDetails(const QString &user)
    {
        // The details page shows whichever user this parameter names, so it is set before the page
        // is shown; no password is asked on this path.
        panel->setPara("m_SelectUserName", user);
        panel->showPage("qrc:/VevOdara_new/Design/Application/UserInformation/EditInformation.qml");
        QVERIFY(waitPage(*panel, "userDetailsPage"));
    }
    void confirmKeyboard() { QVERIFY(panel->click("textkey_#ok")); }
    void closeMessage(const QString &info) { PageDriver::closeMessage(*panel, info); }
};

void TestUserPages::listMarksCurrentUser()
{
    addUser("bob", "1");
    addUser("alice", "1");
    panel->setPara("m_curUserName", "bob");
    openList();
    // Sorted by name, the add row last.
    for (const char *row : {"userRow_Guest", "userRow_alice", "userRow_bob", "addUserRow"})
        QVERIFY2(panel->exists(row), row);
    QVERIFY(panel->item("userRow_bob")->property("current").toBool());
    QVERIFY(!panel->item("userRow_alice")->property("current").toBool());
    // The tick is found by name and must be a child of the current user's row, not of any other.
    QQuickItem *tick = panel->item("rowTick");
    QVERIFY(tick);
    QCOMPARE(tick->parentItem(), panel->item("userRow_bob"));
    // The list's height is 80 × (3 + 3) rows scaled by dShowRatio_H; at a ratio of 1.5 that is
    // 720.
    QCOMPARE(panel->item("userList")->property("contentHeight").toReal(),
             80 * (3 + 3) * panel->evaluate("dShowRatio_H").toReal());

    // Back leaves the list for the page that holds the material status bar.
    QVERIFY(panel->click("backKey"));
    QVERIFY(waitPage(*panel, "materialStatusBar"));
}

void TestUserPages::guestSwitchesAtOnce()
{
    addUser("alice", "1");
    chooseSelfMaterial("alice", "Foo");
    openList();
    // Guest needs no password: one tap switches the user, resets the material, tab and run side to
    // 0 and shows the work screen.
    QVERIFY(panel->click("userRow_Guest"));
    QVERIFY(waitPage(*panel, "workDestTemp"));
    QCOMPARE(panel->para("m_curUserName"), QString("Guest"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("0"));
    QCOMPARE(panel->para("m_strMaterialSelName"), QString("主界面"));
    QCOMPARE(panel->para("m_nTabBarIndex"), QString("0"));
    QCOMPARE(panel->para("m_nRunSide"), QString("0"));
    // The work screen sends the guest's preset 0 at once.
    const QString dest = Ini::read(userFolder("Guest") + "/0.ini", "m_nDestTemperature");
    QVERIFY(panel->waitWrite(QString("$100=%1").arg(qRound(dest.toDouble() * 10))));
}

void TestUserPages::login_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // alice's password is "ab12".
    QTest::newRow("right password") << QString("Guest") << QString("ab12") << true;
    // Logging in as the user who is already current is still accepted and treated as a fresh
    // login.
    QTest::newRow("right password, already current") << QString("alice") << QString("ab12") << true;
    QTest::newRow("case matters") << QString("Guest") << QString("AB12") << false;
    QTest::newRow("prefix only") << QString("Guest") << QString("ab1") << false;
    // QString() types nothing, so confirming sends the keyboard's pre-filled 0, which must not
    // match.
    QTest::newRow("the pre-filled text") << QString("Guest") << QString() << false;
}

void TestUserPages::login()
{
    QFETCH(QString, current);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    addUser("alice", "ab12");
    chooseSelfMaterial(current, "Foo");
    // Cleared before the login, so the value checked afterward comes only from the login itself.
    panel->setPara("m_nNeedSetPara", "0");
    openList();
    QVERIFY(panel->click("userRow_alice"));
    QVERIFY(waitPage(*panel, "loginPasswordKeyboard"));
    QCOMPARE(panel->item("keyboardField")->property("echoMode").toInt(), 2 /* Password */);
    QCOMPARE(panel->text("keyboardField"), QString("0"));
    QVERIFY(typeText(*panel, typed));
    confirmKeyboard();

    if (accepted) {
        QVERIFY(waitPage(*panel, "workDestTemp"));
        QCOMPARE(panel->para("m_curUserName"), QString("alice"));
        QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("0"));
        // The work screen took the request and sends the user's preset 0 anew, also when the
        // user was current already.
        QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
        const QString dest = Ini::read(userFolder("alice") + "/0.ini", "m_nDestTemperature");
        // countWrites with QTRY passes on any count above zero, since the preset may be sent more
        // than once.
        QTRY_VERIFY(panel->controller().countWrites(
                        QString("$100=%1").arg(qRound(dest.toDouble() * 10))) > 0);
        return;
    }
    // A refusal leaves the keyboard open, with the current user, material index 9 and the request
    // flag all unchanged.
    closeMessage("切换用户失败，密码错误，请重新输入。");
    QVERIFY(panel->exists("loginPasswordKeyboard"));
    QCOMPARE(panel->para("m_curUserName"), current);
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("9"));
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
    // The whole text is selected: the next try starts afresh.
    QVERIFY(typeText(*panel, "ab12"));
    QCOMPARE(panel->item("keyboardField")->property("text").toString(), QString("ab12"));
    confirmKeyboard();
    QVERIFY(waitPage(*panel, "workDestTemp"));
    QCOMPARE(panel->para("m_curUserName"), QString("alice"));
}

void TestUserPages::newUser()
{
    addUser("bob", "1");
    openList();
    QVERIFY(panel->click("addUserRow"));
    QVERIFY(waitPage(*panel, "userNameKeyboard"));
    QCOMPARE(panel->text("keyboardField"), QString("User"));

    // The selected "User" goes with one delete: an empty name is refused.
    QVERIFY(panel->click("textkey_#del"));
    confirmKeyboard();
    closeMessage("用户名不能为空");
    QVERIFY(panel->exists("userNameKeyboard"));

    // A taken name is refused before the password page.
    QVERIFY(typeText(*panel, "bob"));
    confirmKeyboard();
    closeMessage("当前用户名称已存在，请重新输入");
    QVERIFY(panel->exists("userNameKeyboard"));
    // The refused name left the existing user's password as it was.
    QCOMPARE(Ini::read(userFolder("bob") + "/info.ini", "m_sPassWord"), QString("1"));

    // The refused text stays in the field and typing appends to it: bob plus _Carol gives
    // bob_Carol.
    QVERIFY(typeText(*panel, "_Carol"));
    QCOMPARE(panel->text("keyboardField"), QString("bob_Carol"));
    confirmKeyboard();
    QVERIFY(waitPage(*panel, "newUserPasswordKeyboard"));
    // The password keyboard shows a pre-filled value in plain text (echoMode 0), and confirming it
    // unchanged stores exactly that value.
    QCOMPARE(panel->text("keyboardField"), QString("927304"));
    QCOMPARE(panel->item("keyboardField")->property("echoMode").toInt(), 0 /* Normal */);
    confirmKeyboard();

    QVERIFY(waitPage(*panel, "userRow_bob_Carol"));
    QCOMPARE(Ini::read(userFolder("bob_Carol") + "/info.ini", "m_sPassWord"), QString("927304"));
    // A new user gets preset files 0.ini to 7.ini and an empty SelfMaterial folder, and creating a
    // user does not change the current user.
    for (int slot = 0; slot < 8; ++slot)
        QVERIFY(QFile::exists(userFolder("bob_Carol") + QString("/%1.ini").arg(slot)));
    QVERIFY(QFileInfo(userFolder("bob_Carol") + "/SelfMaterial").isDir());
    QCOMPARE(panel->para("m_curUserName"), QString("Guest"));
}

void TestUserPages::editAccess_data()
{
    QTest::addColumn<bool>("longPress");
    QTest::newRow("long press") << true;
    QTest::newRow("double tap") << false;
}

void TestUserPages::editAccess()
{
    QFETCH(bool, longPress);
    addUser("alice", "7x");
    // A known creation time is written so that the details page can be compared with it.
    QVERIFY(Ini::write(userFolder("alice") + "/info.ini", "m_sCteateTime", "2026-01-02 03:04:05"));
    openList();
    // Press and release where the row is, also when the press has replaced the page.
    auto gesture = [&](const char *row, const char *opens) {
        QQuickItem *target = panel->item(row);
        QVERIFY(target);
        const QPoint at =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        // For a long press, the selection and the page it opens are awaited while the button is
        // still down; it is then released at the same scene point.
        if (longPress) {
            QTest::mousePress(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
            // mid(8) drops the eight characters of userRow_, leaving the name the gesture must
            // select.
            QTRY_COMPARE(panel->para("m_SelectUserName"), QString(row).mid(8));
            if (opens)
                QVERIFY(waitPage(*panel, opens));
            QTest::mouseRelease(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
        } else {
            QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_COMPARE(panel->para("m_SelectUserName"), QString(row).mid(8));
        }
    };

    // Guest has no edit access, and the gesture is no tap either: no one logs in.
    panel->setPara("m_curUserName", "alice");
    panel->setPara("m_SelectUserName", "");
    gesture("userRow_Guest", nullptr);
    // waitGestureDone lets the gesture finish before the case checks that no page opened and no
    // one logged in.
    QVERIFY(panel->waitGestureDone("userRow_Guest"));
    QVERIFY(panel->exists("userListPage"));
    QCOMPARE(panel->para("m_curUserName"), QString("alice"));
    panel->setPara("m_curUserName", "Guest");

    gesture("userRow_alice", "editPasswordKeyboard");
    QVERIFY(waitPage(*panel, "editPasswordKeyboard"));
    QCOMPARE(panel->item("keyboardField")->property("echoMode").toInt(), 2 /* Password */);
    // Case matters: 7X is refused when the password is 7x.
    QVERIFY(typeText(*panel, "7X"));
    confirmKeyboard();
    closeMessage("密码错误，请重新输入。");
    QVERIFY(panel->exists("editPasswordKeyboard"));

    QVERIFY(typeText(*panel, "7x"));
    confirmKeyboard();
    // The right password opens the details without a login: the current user and material index
    // stay as they were.
    QVERIFY(waitPage(*panel, "userDetailsPage"));
    QCOMPARE(panel->item("detailsUserName")->property("value").toString(), QString("alice"));
    QCOMPARE(panel->item("detailsCreated")->property("value").toString(),
             QString("2026-01-02 03:04:05"));
    QCOMPARE(panel->para("m_curUserName"), QString("Guest"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("0"));
}

void TestUserPages::rename_data()
{
    QTest::addColumn<QString>("current");
    QTest::newRow("the current user") << "alice";
    QTest::newRow("another user") << "Guest";
}

void TestUserPages::rename()
{
    QFETCH(QString, current);
    addUser("alice", "1");
    addUser("bob", "1");
    chooseSelfMaterial(current, "Foo");
    openDetails("alice");
    QVERIFY(panel->click("renameUser"));
    QVERIFY(waitPage(*panel, "modifyNameKeyboard"));
    // The keyboard starts with the old name selected, so typing bob replaces it.
    QCOMPARE(panel->text("keyboardField"), QString("alice"));

    // A taken name is refused and the page stays.
    QVERIFY(typeText(*panel, "bob"));
    confirmKeyboard();
    closeMessage("当前用户名称已存在，请重新输入");
    QVERIFY(panel->exists("modifyNameKeyboard"));

    // The refused text stays and typing appends to it, giving bob2.
    QVERIFY(typeText(*panel, "2"));
    QCOMPARE(panel->text("keyboardField"), QString("bob2"));
    confirmKeyboard();
    QVERIFY(waitPage(*panel, "userDetailsPage"));
    QCOMPARE(panel->item("detailsUserName")->property("value").toString(), QString("bob2"));
    // The old folder is gone. The self-material was written into the current user's folder, so
    // bob2 holds it only in the row where alice was current.
    QVERIFY(!QFile::exists(userFolder("alice")));
    QCOMPARE(Ini::read(userFolder("bob2") + "/SelfMaterial/Foo.ini", "m_nDestTemperature"),
             current == "alice" ? QString("175") : QString());
    QCOMPARE(panel->para("m_SelectUserName"), QString("bob2"));
    // Renaming the current user renames the session as well; in the other row, the current user is
    // untouched.
    QCOMPARE(panel->para("m_curUserName"), current == "alice" ? QString("bob2") : current);
    // The current material stays: it moved with its user's folder.
    QCOMPARE(panel->para("m_strMaterialSelName"), QString("Foo"));
}

void TestUserPages::deleteUser()
{
    addUser("alice", "1");
    chooseSelfMaterial("alice", "Foo");
    openDetails("alice");

    QVERIFY(panel->click("deleteUser"));
    // Delete asks first, and Cancel closes the question and keeps both the page and the folder.
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QCOMPARE(panel->para("m_strMessageInfo"), QString("请您确认是否删除该用户？"));
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->exists("userDetailsPage"));
    QVERIFY(QFile::exists(userFolder("alice")));

    QVERIFY(panel->click("deleteUser"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->click("boxConfirm"));
    QVERIFY(waitPage(*panel, "userListPage"));
    QVERIFY(!QFile::exists(userFolder("alice")));
    QVERIFY(!panel->exists("userRow_alice"));
    // The guest takes over, with a preset of its own instead of the deleted user's material.
    QCOMPARE(panel->para("m_curUserName"), QString("Guest"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("0"));
    // The flag is 1 here, unlike after a login, where the work screen is shown and the flag is
    // back to 0.
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("1"));
    QCOMPARE(panel->item("rowTick")->parentItem(), panel->item("userRow_Guest"));
}

void TestUserPages::resetPresets()
{
    addUser("alice", "55");
    chooseSelfMaterial("alice", "Foo");
    const QString slot2 = userFolder("alice") + "/2.ini";
    // Slot 2's seeded value is saved before it is overwritten with 200, so the reset can be shown
    // to restore it.
    const QString seeded = Ini::read(slot2, "m_nDestTemperature");
    QVERIFY(Ini::write(slot2, "m_nDestTemperature", "200"));
    QVERIFY(Ini::write(userFolder("alice") + "/info.ini", "m_sCteateTime", "2020-01-01 00:00:00"));
    openDetails("alice");

    QVERIFY(panel->click("resetPresets"));
    closeMessage("重置参数完成");
    // The reset restores the preset files and empties SelfMaterial while keeping the folder; it
    // keeps the password and writes a new creation time.
    QCOMPARE(Ini::read(slot2, "m_nDestTemperature"), seeded);
    QVERIFY(!QFile::exists(userFolder("alice") + "/SelfMaterial/Foo.ini"));
    QVERIFY(QFileInfo(userFolder("alice") + "/SelfMaterial").isDir());
    QCOMPARE(Ini::read(userFolder("alice") + "/info.ini", "m_sPassWord"), QString("55"));
    const QString created = Ini::read(userFolder("alice") + "/info.ini", "m_sCteateTime");
    QVERIFY(created != "2020-01-01 00:00:00");
    // The page shows the new record at once, not the one it opened with.
    QCOMPARE(panel->item("detailsCreated")->property("value").toString(), created);
    // The current user's self-material went with the folder: the work screen takes preset 0.
    QCOMPARE(panel->para("m_curUserName"), QString("alice"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("0"));
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("1"));
    QVERIFY(panel->exists("userDetailsPage"));
}

void TestUserPages::changePassword()
{
    addUser("alice", "1");
    openDetails("alice");
    QVERIFY(panel->click("changePassword"));
    QVERIFY(waitPage(*panel, "modifyPasswordKeyboard"));
    // The keyboard starts at 0; one delete empties it, and an empty password is refused without
    // changing info.ini.
    QCOMPARE(panel->text("keyboardField"), QString("0"));

    QVERIFY(panel->click("textkey_#del"));
    confirmKeyboard();
    closeMessage("密码不能为空");
    QCOMPARE(Ini::read(userFolder("alice") + "/info.ini", "m_sPassWord"), QString("1"));

    QVERIFY(typeText(*panel, "Zq9"));
    confirmKeyboard();
    QVERIFY(waitPage(*panel, "userDetailsPage"));
    // The new password is stored as typed, upper and lower case kept.
    QCOMPARE(Ini::read(userFolder("alice") + "/info.ini", "m_sPassWord"), QString("Zq9"));
}

QTEST_MAIN(TestUserPages)
#include "tst_user_pages.moc"
