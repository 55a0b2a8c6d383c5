/*
 * Drives the application menu, the settings list and the pages they open by tapping the panel's
 * real window. It then checks the panel's settings, the files in the temporary home and the lines
 * the scripted controller received. The helpers do the set-up: self-materials are ini files in the
 * guest's SelfMaterial folder, the menu is opened by clicking the work screen's app button, and a
 * settings row is scrolled into view before it is tapped. A tile or row whose page is not built
 * yet must show a message box and leave its view standing, and the tests take the branch by
 * whether the resource exists. The last test drags across tiles and rows and checks that nothing
 * reacted.
 */
#include "board.h"
#include "inifile.h"
#include "paneltest.h"
#include "qmlsignal.h"
#include "qmltool.h"

#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

// The application menu and the settings list as an operator uses them: taps on the real
// window, the real modules on a temporary home, a scripted controller on the serial line.
class TestApplicationMenu : public PanelTest
{
    Q_OBJECT
private slots:
    void tilesAndScrollHeight_data();
    void tilesAndScrollHeight();
    void chooseSelfMaterial_data();
    void chooseSelfMaterial();
    void deleteSelfMaterialThroughBadge();
    void everyTileOpensAPageOrSaysWhy();
    void missingOrBrokenPageKeepsWorkScreen_data();
    void missingOrBrokenPageKeepsWorkScreen();
    void settingsRowsOpenTheirPages();
    void factoryResetLeavesOnlyGuest();
    void swipesTriggerNothing_data();
    void swipesTriggerNothing();

private:
    // The path ends with a slash, so callers append a file name directly.
    QString selfFolder() const
    {
        return panel->home().configDir() + "TechLibrary/MainMaterial/Guest/SelfMaterial/";
    }
    // The same time goes into both m_nDestTimer and m_nDestTimer1, so a material has one pressing
    // time.
    void addSelfMaterial(const QString &name, const QString &temperature, const QString &time)
    {
        Ini::write(selfFolder() + name + ".ini", "m_nDestTemperature", temperature);
        Ini::write(selfFolder() + name + ".ini", "m_nDestTimer", time);
        Ini::write(selfFolder() + name + ".ini", "m_nDestTimer1", time);
    }
    // Opens the application view on its menu page.
    bool openMenu()
    {
        // The tab bar index is set before the click, so tests can change it afterwards and see
        // what the tile writes.
        panel->setPara("m_nTabBarIndex", "1");
        if (!panel->click("workAppButton"))
            return false;
        // The pager slides to the menu page: wait until the menu is in the window.
        return QTest::qWaitFor(
            [&] {
                QQuickItem *menu = panel->item("menuFlick");
                // The menu page counts as in place once its left edge is within 1 px of the
                // window's left edge, so a pager still sliding does not pass. The wait gives up
                // after 5 s.
                return menu && qAbs(menu->mapToScene(QPointF(0, 0)).x()) < 1;
            },
            5000);
    }
    // Scrolls the settings list so that the row is in view, as a finger would.
    bool tapSettingRow(int row)
    {
        QQuickItem *list = panel->item("settingList");
        if (!list)
            return false;
        // With ListView.Contain the list moves only as far as needed to show the whole row, which
        // is what a finger scroll would leave.
        const int contain = 4; // ListView.Contain
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row),
                                  Q_ARG(int, contain));
        return panel->click(QString("settingRow%1").arg(row));
    }
    // Checks the names prefix0 up to prefix19. Gaps in the numbering are still counted, and items
    // numbered 20 or higher are not counted.
    int count(const QString &prefix, int upTo = 20) const
    {
        int n = 0;
        for (int i = 0; i < upTo; ++i)
            n += panel->exists(prefix + QString::number(i)) ? 1 : 0;
        return n;
    }
    QString messageShown() const
    {
        // Returns an empty string when no message box is open.
        QQuickItem *text = panel->item("messageText");
        return text ? text->property("value").toString() : QString();
    }
    // The work screen is there and answers: start reaches the press.
    void workScreenAnswers()
    {
        // The writes are cleared first, so waitWrite can only match an M190 sent by this click.
        QVERIFY(panel->exists("workDestTemp"));
        panel->controller().clearWrites();
        QVERIFY(panel->click("workStartButton"));
        QVERIFY(panel->waitWrite("M190"));
    }
};

// Seven fixed tiles take two rows and give 400. Self tiles add rows four at a time, each adding
// 190: four self tiles give 590 (one row), five give 780 (two rows).
void TestApplicationMenu::tilesAndScrollHeight_data()
{
    QTest::addColumn<int>("selfMaterials");
    QTest::addColumn<qreal>("scrollHeight");
    QTest::newRow("none: two rows of fixed tiles") << 0 << 400.0;
    QTest::newRow("four fill one row") << 4 << 590.0;
    QTest::newRow("five: four rows") << 5 << 780.0;
}

void TestApplicationMenu::tilesAndScrollHeight()
{
    QFETCH(int, selfMaterials);
    QFETCH(qreal, scrollHeight);
    for (int i = 0; i < selfMaterials; ++i)
        addSelfMaterial(QString("S%1").arg(i), "150", "20");
    // Files of other kinds in the folder are no materials.
    QFile stray(selfFolder() + "notes.txt");
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    QVERIFY(openMenu());
    QCOMPARE(count("selfTile"), selfMaterials);
    QCOMPARE(count("menuTile"), 7);
    QCOMPARE(panel->item("menuFlick")->property("contentHeight").toReal(), scrollHeight);
    if (selfMaterials > 0) {
        QQuickItem *first = panel->item("selfTile0");
        QCOMPARE(first->property("tag").toString(), QString("S0"));
        // Only self tiles draw with useRMrect; fixed tile 0 is checked to be without it.
        QVERIFY(first->property("useRMrect").toBool());
    }
    QVERIFY(!panel->item("menuTile0")->property("useRMrect").toBool());
    // Opening the menu tells the press the operator is there.
    QTRY_COMPARE(panel->para("m_nTabBarIndex"), QString("1"));
}

void TestApplicationMenu::chooseSelfMaterial_data()
{
    QTest::addColumn<bool>("alreadyCurrent");
    QTest::newRow("another material") << false;
    QTest::newRow("the current one again") << true;
}

void TestApplicationMenu::chooseSelfMaterial()
{
    QFETCH(bool, alreadyCurrent);
    // In the "current one again" row, Mug is already selected at index 9. Clicking selfTile1, the
    // second material, must then still send the preset, as it does for a change of material.
    addSelfMaterial("Cap", "170", "12");
    addSelfMaterial("Mug", "190", "33");
    if (alreadyCurrent) {
        panel->setPara("m_strMaterialSelName", "Mug");
        panel->setPara("m_strMaterialSelNameIndex", "9");
    }
    QVERIFY(openMenu());
    // Set to 0 after opening, so the check below sees the tile itself write 1.
    panel->setPara("m_nTabBarIndex", "0");
    panel->controller().clearWrites();
    // The spy exists before the click, so the count is exactly the emissions this choice caused.
    QSignalSpy firstOn(QmlSignal::get_instance(), &QmlSignal::update_vevodara_FirstOnTemper);

    QVERIFY(panel->click("selfTile1"));
    QTRY_VERIFY(panel->exists("workDestTemp"));
    QVERIFY(panel->waitStatusReplies(3));

    QCOMPARE(panel->para("m_strMaterialSelName"), QString("Mug"));
    QCOMPARE(panel->para("m_strMaterialSelNameIndex"), QString("9"));
    QCOMPARE(panel->para("m_nTabBarIndex"), QString("1"));
    QCOMPARE(panel->text("workMaterialName"), QString("Mug"));
    QCOMPARE(panel->text("workDestTemp"), QString("190℃"));
    // Both press commands went out: set_temperature writes the offset register and
    // set_FirstOnTemper reaches the screens; the work screen saw m_nNeedSetPara "1" and sent
    // the material's preset.
    const QStringList wire = panel->controller().writes();
    QVERIFY2(wire.contains("$106=0"), qPrintable(wire.join(' ')));
    QCOMPARE(firstOn.count(), 1);
    // 190 °C goes out as 1900, while the time 33 goes out unchanged. After the preset is sent,
    // m_nNeedSetPara is back at 0.
    QVERIFY2(wire.contains("$100=1900") && wire.contains("$102=33"), qPrintable(wire.join(' ')));
    QCOMPARE(panel->para("m_nNeedSetPara"), QString("0"));
}

void TestApplicationMenu::deleteSelfMaterialThroughBadge()
{
    addSelfMaterial("Cap", "170", "12");
    addSelfMaterial("Mug", "190", "33");
    QVERIFY(openMenu());
    QCOMPARE(count("selfTile"), 2);

    // A press held for a second shows the badge; its release does nothing.
    QVERIFY(panel->press("selfTile0"));
    QTRY_VERIFY(panel->exists("deleteBadge"));
    QVERIFY(panel->release("selfTile0"));
    QVERIFY(panel->exists("applicationPage"));
    QCOMPARE(panel->para("m_strMaterialSelName"), QString("主界面"));

    QVERIFY(panel->click("deleteBadge"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QCOMPARE(messageShown(), QString("请您确认是否删除该材质？"));
    // Cancelled: nothing is deleted.
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!panel->exists("showMessageBoxQuestion"));
    QVERIFY(QFile::exists(selfFolder() + "Cap.ini"));

    // The badge stays until the tile is pressed again: the operator changes their mind.
    QVERIFY(panel->click("deleteBadge"));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!QFile::exists(selfFolder() + "Cap.ini"));
    QVERIFY(QFile::exists(selfFolder() + "Mug.ini"));
    QTRY_COMPARE(count("selfTile"), 1);
    QCOMPARE(panel->item("selfTile0")->property("tag").toString(), QString("Mug"));
    // With one self tile left, the height is that of one row of self tiles, the same 590 as with
    // four.
    QCOMPARE(panel->item("menuFlick")->property("contentHeight").toReal(), 590.0);
}

// Each fixed tile either opens its page or, while that page is not part of the program yet,
// says so and leaves the menu answering: never a black screen.
void TestApplicationMenu::everyTileOpensAPageOrSaysWhy()
{
    // A page's position in this list is the number of its menuTile.
    const QStringList pages = {"SelfMaterial/MaterialNameKeyboard.qml",
                               "InstructionPage/InstructionPage.qml",
                               "AboutMachine/AboutMachine.qml",
                               "UserInformation/UserInformation.qml",
                               "Setting/Setting.qml",
                               "ContactUs/ContactUs.qml",
                               "FilePage/UsbView.qml"};
    for (int tile = 0; tile < pages.size(); ++tile) {
        const QString url = "qrc:/VevOdara_new/Design/Application/" + pages.at(tile);
        // Reset before each tile, so every tap starts from a fresh work screen rather than from
        // the page the last tile opened.
        QVERIFY(panel->reset());
        QVERIFY(openMenu());
        panel->setPara("m_nTabBarIndex", "0");
        // The guarded pointer goes null when the application page is destroyed, which is how an
        // opened page is detected.
        QPointer<QQuickItem> menu = panel->item("applicationPage");
        QVERIFY(panel->click(QString("menuTile%1").arg(tile)));
        QCOMPARE(panel->para("m_nTabBarIndex"), QString("1"));
        // Whether the page's resource exists decides which outcome is required, so the test holds
        // both before and after a page is added.
        if (QmlTool::get_instance()->resource_exists(url)) {
            QTRY_VERIFY2(menu.isNull(), qPrintable(url));
        } else {
            QTRY_VERIFY2(panel->exists("showMessageBox"), qPrintable(url));
            QCOMPARE(messageShown(), QString("该功能暂未开放，敬请期待。"));
            QVERIFY(panel->click("boxConfirm"));
            QTRY_VERIFY(!panel->exists("showMessageBox"));
            QVERIFY(!menu.isNull() && panel->exists("applicationPage"));
        }
    }
}

void TestApplicationMenu::missingOrBrokenPageKeepsWorkScreen_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    // A file that does not exist and a file that exists but is no QML page must give two different
    // messages.
    QTest::newRow("no such page") << "qrc:/VevOdara_new/Design/NoSuchPage.qml"
                                  << "该功能暂未开放，敬请期待。";
    QTest::newRow("not a page") << "qrc:/VevOdara_new/Design/workmaterial.js"
                                << "页面打开失败，请重试或联系售后。";
}

void TestApplicationMenu::missingOrBrokenPageKeepsWorkScreen()
{
    QFETCH(QString, url);
    QFETCH(QString, message);
    // If this pointer is still set after the box closes, the work screen was never torn down.
    QPointer<QQuickItem> work = panel->item("workDestTemp");
    panel->evaluate(QString("show_qml(\"%1\", m_root)").arg(url));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(messageShown(), message);
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));
    QVERIFY(!work.isNull());
    workScreenAnswers();
}

void TestApplicationMenu::settingsRowsOpenTheirPages()
{
    const QStringList pages = {"language.qml",      "CtrlTemperature.qml", "CtrlBackground.qml",
                               "brightSetting.qml", "volumeSetting.qml",   "beepsetting.qml",
                               "showsetting.qml",   "ShopView.qml"};
    QVERIFY(openMenu());
    QVERIFY(panel->click("menuTile4"));
    QTRY_VERIFY(panel->exists("settingPage"));
    QCOMPARE(panel->text("pageTitleText"), QString("设置"));
    for (int row = 0; row < pages.size(); ++row) {
        const QString url = "qrc:/VevOdara_new/Design/Application/Setting/" + pages.at(row);
        // The settings page is shown afresh before every row, so each tap starts on the list and
        // not on the page the last row opened.
        panel->showPage("qrc:/VevOdara_new/Design/Application/Setting/Setting.qml");
        QPointer<QQuickItem> list = panel->item("settingPage");
        QVERIFY(tapSettingRow(row));
        if (QmlTool::get_instance()->resource_exists(url)) {
            QTRY_VERIFY2(list.isNull(), qPrintable(url));
        } else {
            QTRY_VERIFY2(panel->exists("showMessageBox"), qPrintable(url));
            QVERIFY(panel->click("boxConfirm"));
            QTRY_VERIFY(!panel->exists("showMessageBox"));
            QVERIFY(!list.isNull());
        }
    }
    // Back returns to the application view.
    panel->showPage("qrc:/VevOdara_new/Design/Application/Setting/Setting.qml");
    // The back key must lead to the application view, not the work screen.
    QVERIFY(panel->click("backKey"));
    QTRY_VERIFY(panel->exists("mainApp"));
}

void TestApplicationMenu::factoryResetLeavesOnlyGuest()
{
    const QString library = panel->home().configDir() + "TechLibrary/MainMaterial/";
    // Two extra users, copied from Guest, must be removed by the reset.
    QVERIFY(TestHome::copyTree(library + "Guest", library + "Alice"));
    QVERIFY(TestHome::copyTree(library + "Guest", library + "Bob"));
    addSelfMaterial("Cap", "170", "12");
    panel->setPara("m_curUserName", "Alice");
    panel->setPara("m_nBright", "30");
    panel->showPage("qrc:/VevOdara_new/Design/Application/Setting/Setting.qml");

    // Cancelled: everything stays.
    QVERIFY(tapSettingRow(8));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QCOMPARE(messageShown(), QString("将删除全部用户及设置,确定恢复出厂设置吗？"));
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!panel->exists("showMessageBoxQuestion"));
    QVERIFY(QDir(library + "Alice").exists());

    QVERIFY(tapSettingRow(8));
    QTRY_VERIFY(panel->exists("showMessageBoxQuestion"));
    QVERIFY(panel->click("boxConfirm"));
    // A confirmed reset ends with a plain message box, by which time the user folders must already
    // be gone.
    QTRY_VERIFY(panel->exists("showMessageBox"));
    const QStringList users = QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(users, QStringList{"Guest"});
    // The guest starts again from the default presets, without self-materials.
    QVERIFY(QFile::exists(library + "Guest/0.ini"));
    QVERIFY(!QFile::exists(selfFolder() + "Cap.ini"));
    QCOMPARE(panel->para("m_curUserName"), QString("Guest"));
    // Brightness, set to 30 above, returns to 100, and the current user returns to Guest.
    QCOMPARE(panel->para("m_nBright"), QString("100"));
    QVERIFY(panel->exists("settingPage"));
}

void TestApplicationMenu::swipesTriggerNothing_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("move");
    // The finger lands on a tile or row and moves well past the drag distance: in the
    // directions the view can scroll or page as well as in those it cannot (down on a list at
    // its top, down on the menu whose seven tiles fit, left on the last page of the pager).
    const QList<QPair<const char *, const char *>> views = {{"menu", "menuTile4"},
                                                            {"settings", "settingRow1"},
                                                            {"users", "userRow_Guest"},
                                                            {"stick", "udiskRow_a.pdf"}};
    // Each move is 100 px, well past the drag distance. The four views times four directions give
    // sixteen rows, named like "menu left".
    const QList<QPair<const char *, QPoint>> moves = {{"left", QPoint(-100, 0)},
                                                      {"right", QPoint(100, 0)},
                                                      {"up", QPoint(0, -100)},
                                                      {"down", QPoint(0, 100)}};
    for (const auto &v : views) {
        for (const auto &m : moves)
            QTest::addRow("%s %s", v.first, m.first) << v.first << v.second << m.second;
    }
}

namespace {
// Taps that a button has counted and will still report as a click.
int pendingTaps(QQuickItem *item)
{
    int taps = item->property("clickCount").toInt();
    const auto children = item->childItems();
    for (QQuickItem *child : children)
        taps += pendingTaps(child);
    return taps;
}
} // namespace

void TestApplicationMenu::swipesTriggerNothing()
{
    QFETCH(QString, view);
    QFETCH(QString, target);
    QFETCH(QPoint, move);
    const QString pages = "qrc:/VevOdara_new/Design/Application/";
    if (view == "menu") {
        QVERIFY(openMenu());
    } else if (view == "settings") {
        panel->showPage(pages + "Setting/Setting.qml");
    } else if (view == "users") {
        panel->showPage(pages + "UserInformation/UserInformation.qml");
    } else {
        // Seven files are written on the stick folder under the board's path, so the file page has
        // rows such as udiskRow_a.pdf to land on.
        const QString stick = Board::instance().path("/mnt/disk");
        QDir(stick).removeRecursively();
        QVERIFY(QDir().mkpath(stick));
        for (const char *name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "f.pdf", "g.pdf"})
            QVERIFY(Ini::write(stick + '/' + name, "x", "1"));
        panel->showPage(pages + "FilePage/UDiskFilePage.qml");
    }
    QTRY_VERIFY(panel->exists(target));
    // Every tile writes this first; a row opens a page or a box.
    panel->setPara("m_nTabBarIndex", "7");
    QQuickItem *root = qobject_cast<QQuickItem *>(panel->evaluate("m_root").value<QObject *>());
    QVERIFY(root);
    // A page or box opened by the drag would add a child to m_root, so the list must match
    // afterwards.
    const QList<QQuickItem *> before = root->childItems();

    QQuickItem *item = panel->item(target);
    const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // The finger lands on the centre of the item and moves in ten equal steps 5 ms apart, then
    // releases at the full offset. For (-100, 0) the steps are -10, -20 and so on up to -100.
    QTest::mousePress(panel->window(), Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 10;
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(panel->window(), from + move * step / steps, 5);
    QTest::mouseRelease(panel->window(), Qt::LeftButton, Qt::NoModifier, from + move);
    // Processes pending events, so handlers queued by the release run before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(panel->para("m_nTabBarIndex"), QString("7"));
    QCOMPARE(root->childItems(), before);
    QVERIFY(!panel->exists("showMessageBox"));
    QVERIFY(!panel->exists("showMessageBoxQuestion"));
    // A button may still hold a counted tap and report it as a click later, so none may remain.
    QCOMPARE(pendingTaps(root), 0);
}

QTEST_MAIN(TestApplicationMenu)
#include "tst_application_menu.moc"
