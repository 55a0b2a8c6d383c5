#include "acppmain.h"
#include "baseparameter.h"
#include "paneltest.h"
#include "qmlsignal.h"
#include "startup.h"
#include "waitfor.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace {
const QString kSettings = QStringLiteral("qrc:/VevOdara_new/Design/Application/Setting/");
// Set in the environment of the program the language restart starts: it then comes up as the
// panel does and reports what its screens show instead of running the tests.
const char *kRestartedPanel = "TAVRIO_TEST_RESTARTED_PANEL";
} // namespace

// The settings pages as an operator uses them: taps on the real window, the real modules on a
// temporary home and a scripted controller on the serial line. Each case checks what reached
// the press, the board (its journal), the stored parameters and the screen.
class TestSettingsPages : public PanelTest
{
    Q_OBJECT
private slots:
    // First: it needs the display switches as a new panel has them.
    void displaySwitches();
    void closeReturnsToSettingsList_data();
    void closeReturnsToSettingsList();
    void serviceAreaLock();
    void clearTotalsAsksFirst();
    void pressureCalibration();
    void brightness();
    void volume();
    void beeper();
    void wallpaper();
    void currentLanguageAsksNothing();
    // Last: the restart releases this panel's modules.
    void languageRestart();

private:
    void open(const QString &page) { panel->showPage(kSettings + page); }
    // Taps a point of an item, x and y as fractions of its size.
    bool tapAt(const QString &objectName, qreal fx, qreal fy = 0.5);
    void typeOnKeypad(const QString &field, const QString &text);
    bool waitJournal(const QString &line)
    {
        return waitFor([&] { return panel->home().journal().split('\n').contains(line); });
    }
    bool questionShown() const { return panel->exists(QStringLiteral("showMessageBoxQuestion")); }
};

bool TestSettingsPages::tapAt(const QString &objectName, qreal fx, qreal fy)
{
    QQuickItem *target = panel->item(objectName);
    if (!target)
        return false;
    const QPoint at =
        target->mapToScene(QPointF(target->width() * fx, target->height() * fy)).toPoint();
    QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
    return true;
}

// A field opens the window's numeric keypad; its text is typed there and confirmed.
void TestSettingsPages::typeOnKeypad(const QString &field, const QString &text)
{
    QQuickItem *input = panel->item(field);
    QVERIFY2(input, qPrintable(field));
    input = input->property("textInput").value<QQuickItem *>();
    QVERIFY(input);
    const QPoint at = input->mapToScene(QPointF(input->width() / 2, input->height() / 2)).toPoint();
    QTest::mouseClick(panel->window(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(panel->exists("keypadField"));
    QVERIFY(panel->click("key_清空"));
    for (const QChar c : text)
        QVERIFY2(panel->click("key_" + QString(c)), qPrintable(QString(c)));
    QVERIFY(panel->click("key_确定"));
    QTRY_VERIFY(!panel->exists("keypadField"));
}

void TestSettingsPages::closeReturnsToSettingsList_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("pageObject");
    QTest::addColumn<QString>("key");
    QTest::newRow("language") << "language.qml"
                              << "languagePage"
                              << "backKey";
    QTest::newRow("wallpaper") << "CtrlBackground.qml"
                               << "wallpaperPage"
                               << "backKey";
    QTest::newRow("machine") << "CtrlTemperature.qml"
                             << "machineParameterPage"
                             << "closeIcon";
    QTest::newRow("brightness") << "brightSetting.qml"
                                << "brightnessPage"
                                << "closeIcon";
    QTest::newRow("volume") << "volumeSetting.qml"
                            << "volumePage"
                            << "closeIcon";
    QTest::newRow("beeper") << "beepsetting.qml"
                            << "beeperPage"
                            << "closeIcon";
    QTest::newRow("display") << "showsetting.qml"
                             << "displayPage"
                             << "closeIcon";
}

// Every row of the settings list opens its page, and the page's back or close key returns.
void TestSettingsPages::closeReturnsToSettingsList()
{
    QFETCH(QString, page);
    QFETCH(QString, pageObject);
    QFETCH(QString, key);
    open("Setting.qml");
    const QStringList rows = {"language.qml",      "CtrlTemperature.qml", "CtrlBackground.qml",
                              "brightSetting.qml", "volumeSetting.qml",   "beepsetting.qml",
                              "showsetting.qml"};
    // The lower rows are scrolled into view first, as the operator does.
    QQuickItem *list = panel->item("settingList");
    QVERIFY(list);
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rows.indexOf(page)),
                              Q_ARG(int, 4 /* ListView.Contain */));
    const QString row = QStringLiteral("settingRow%1").arg(rows.indexOf(page));
    QTRY_VERIFY(panel->exists(row));
    QVERIFY(panel->click(row));
    QTRY_VERIFY(panel->exists(pageObject));
    QTRY_VERIFY(!panel->exists("settingPage"));
    QVERIFY(panel->click(key));
    QTRY_VERIFY(panel->exists("settingPage"));
    QTRY_VERIFY(!panel->exists(pageObject));
    QVERIFY(!panel->exists("showMessageBox")); // no "not available" or failure box
}

// The service area opens only after five taps on the title and the factory code; leaving the
// page locks it again.
void TestSettingsPages::serviceAreaLock()
{
    open("CtrlTemperature.qml");
    QVERIFY(panel->exists("saveParametersButton"));
    QVERIFY(!panel->exists("serviceArea"));
    for (int tap = 1; tap <= 4; ++tap)
        QVERIFY(panel->click("pageTitle"));
    QVERIFY(!panel->exists("lockIcon"));
    QVERIFY(panel->click("pageTitle"));
    QTRY_VERIFY(panel->exists("lockIcon"));

    // First tap on the lock asks for the code; a wrong one is refused and the area stays shut.
    QVERIFY(!panel->exists("accessCodeField"));
    QVERIFY(panel->click("lockIcon"));
    QTRY_VERIFY(panel->exists("accessCodeField"));
    typeOnKeypad("accessCodeField", "530619");
    QVERIFY(panel->click("lockIcon"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->para("m_strMessageInfo"), QString("密码错误，请重新输入。"));
    QVERIFY(!panel->exists("serviceArea"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));

    typeOnKeypad("accessCodeField", "530618");
    QVERIFY(panel->click("lockIcon"));
    QTRY_VERIFY(panel->exists("serviceArea"));
    QVERIFY(!panel->exists("accessCodeField"));
    QVERIFY(panel->item("lockIcon")->property("icon_src").toString().endsWith("开锁.png"));
    QVERIFY(panel->click("lockIcon")); // open until the page is left
    QVERIFY(panel->exists("serviceArea"));

    // The fields keep the ranges the controller accepts.
    typeOnKeypad("temperatureOffsetField", "-80");
    QCOMPARE(panel->para("m_dTemperatureOffset"), QString("-50"));
    typeOnKeypad("overshootField", "120");
    QCOMPARE(panel->para("m_dTempPID_P"), QString("120"));
    panel->controller().clearWrites();
    QVERIFY(panel->click("saveParametersButton"));
    QVERIFY(panel->waitWrite("$106=-50"));
    QVERIFY(panel->waitWrite("$107=120"));

    // Back on the page after leaving it: locked, the taps count from zero.
    open("Setting.qml");
    open("CtrlTemperature.qml");
    QVERIFY(!panel->exists("serviceArea"));
    QVERIFY(!panel->exists("lockIcon"));
}

void TestSettingsPages::clearTotalsAsksFirst()
{
    open("CtrlTemperature.qml");
    QVERIFY(panel->click("clearTotalsButton"));
    QTRY_VERIFY(questionShown());
    QCOMPARE(panel->para("m_strMessageCmd"), QString("Qml##clearcount"));
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!questionShown());
    QVERIFY(panel->waitStatusReplies(2));
    QCOMPARE(panel->controller().countWrites("$122=0"), 0);

    QVERIFY(panel->click("clearTotalsButton"));
    QTRY_VERIFY(questionShown());
    QVERIFY(panel->click("boxConfirm"));
    QVERIFY(panel->waitWrite("$122=0"));
}

// Tare with the platen empty, span with the weight on it: the ratio follows from the two
// gauge readings the controller reported.
void TestSettingsPages::pressureCalibration()
{
    QSignalSpy pressure(QmlSignal::get_instance(), &QmlSignal::update_vevodara_press);
    // A countdown above zero: the panel reads the gauge (at zero the platen may be lifting).
    panel->controller().setRegister(103, "30");
    // The gauge reports its reading in hexadecimal.
    const qint64 empty = 139460608, loaded = empty + 882000;
    panel->controller().setRegister(105, QString::number(empty, 16));
    open("CtrlTemperature.qml");
    for (int tap = 0; tap < 5; ++tap)
        QVERIFY(panel->click("pageTitle"));
    QVERIFY(panel->click("lockIcon"));
    typeOnKeypad("accessCodeField", "530618");
    QVERIFY(panel->click("lockIcon"));
    QTRY_VERIFY(panel->exists("serviceArea"));

    // The gauge is not read for about 2 s after the countdown last read zero.
    QTRY_VERIFY_WITH_TIMEOUT(!pressure.isEmpty(), 15000);
    QVERIFY(panel->click("calibrateMinButton"));
    QTRY_COMPARE(panel->para("m_nTareValue"), QString::number(empty));

    typeOnKeypad("calibrationWeightField", "20.05");
    QCOMPARE(panel->para("m_dCalibWeight"), QString("20.05"));
    // The weight on the platen: the shown pressure rises from the new tare (about 100 with the
    // ratio so far), so the panel has read the loaded gauge.
    panel->controller().setRegister(105, QString::number(loaded, 16));
    QTRY_VERIFY_WITH_TIMEOUT(!pressure.isEmpty() && pressure.last().at(0).toDouble() > 50, 15000);
    QVERIFY(panel->click("calibrateMaxButton"));
    QTRY_COMPARE(panel->para("m_dADCratio"), QString::number(20.0 / 882000, 'g', 6));
}

// The slider's ends reach the backlight: the board journal records the display values.
void TestSettingsPages::brightness()
{
    panel->setPara("m_nBright", "100");
    open("brightSetting.qml");
    QVERIFY(tapAt("sliderTrack", 0.0));
    QVERIFY(waitJournal("/sys/kernel/debug/dispdbg/param <- 200"));
    QCOMPARE(panel->para("m_nBright"), QString("0"));
    QVERIFY(tapAt("sliderTrack", 1.0 - 1e-3));
    QVERIFY(waitJournal("/sys/kernel/debug/dispdbg/param <- 0"));
    QCOMPARE(panel->para("m_nBright"), QString("200"));
    QVERIFY(panel->home().journal().contains("/sys/kernel/debug/dispdbg/start <- 1"));

    // Reopened, the slider shows what was stored.
    open("Setting.qml");
    open("brightSetting.qml");
    QCOMPARE(panel->item("brightnessSlider")->property("cur_value").toInt(), 200);
}

void TestSettingsPages::volume()
{
    panel->setPara("m_nVolume", "20");
    open("volumeSetting.qml");
    QCOMPARE(panel->item("volumeSlider")->property("cur_value").toInt(), 20);
    QVERIFY(tapAt("sliderTrack", 0.0));
    QVERIFY(waitJournal("amixer -D hw:audiocodec cset name='digital volume' 40"));
    QCOMPARE(panel->para("m_nVolume"), QString("0"));

    // The test button plays the announcement, then applies the slider's volume again (key
    // clicks may journal their beeper lines in between).
    const int before = panel->home().journal().count('\n');
    auto audio = [&] {
        QStringList lines = panel->home().journal().split('\n').mid(before);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [](const QString &line) {
                                       return !line.startsWith("aplay") &&
                                              !line.startsWith("amixer");
                                   }),
                    lines.end());
        return lines;
    };
    QVERIFY(panel->click("volumeTestButton"));
    QVERIFY(waitFor([&] { return audio().size() >= 2; }));
    QCOMPARE(audio(), QStringList({"aplay /home/rvk/Music/44.wav &",
                                   "amixer -D hw:audiocodec cset name='digital volume' 40"}));
}

void TestSettingsPages::beeper()
{
    panel->setPara("m_nEnableCountBee", "0");
    panel->setPara("m_nEnableBtnBee", "0");
    open("beepsetting.qml");
    QVERIFY(panel->click("countBeepCheck"));
    QVERIFY(panel->waitWrite("$111=1"));
    QCOMPARE(panel->para("m_nEnableCountBee"), QString("1"));
    QVERIFY(panel->click("countBeepCheck"));
    QVERIFY(panel->waitWrite("$111=0"));
    QCOMPARE(panel->para("m_nEnableCountBee"), QString("0"));

    QVERIFY(panel->click("keyBeepCheck"));
    QCOMPARE(panel->para("m_nEnableBtnBee"), QString("1"));
    // The key click is the panel's own: the controller's beep stays off. (A line may go out
    // more than once while its acknowledgement is late, so the last one counts.)
    QVERIFY(panel->waitStatusReplies(2));
    const QStringList beeps = panel->controller().writes().filter(QRegularExpression("^\\$111="));
    QCOMPARE(beeps.last(), QString("$111=0"));
}

// A fresh panel shows both ambient values, so the page shows both switched on; switching one
// off hides it on the work screen built next.
void TestSettingsPages::displaySwitches()
{
    QSignalSpy shown(QmlSignal::get_instance(), &QmlSignal::update_showTempl);
    open("showsetting.qml");
    auto checked = [&](const char *box) {
        return panel->item(box)
            ->property("check_box")
            .value<QObject *>()
            ->property("checked")
            .toBool();
    };
    QVERIFY(checked("showTemperatureCheck"));
    QVERIFY(checked("showHumidityCheck"));

    QVERIFY(panel->click("showTemperatureCheck"));
    QCOMPARE(panel->para("m_nEnableTempl"), QString("0"));
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.takeFirst().at(0).toInt(), 0);
    QVERIFY(panel->click("showTemperatureCheck"));
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.takeFirst().at(0).toInt(), 1);
    QVERIFY(panel->click("showHumidityCheck"));
    QCOMPARE(panel->para("m_nEnableHumidy"), QString("0"));

    panel->showWorkScreen();
    QVERIFY(panel->exists("workAmbient"));
    QVERIFY(!panel->exists("workHumidity"));
}

void TestSettingsPages::wallpaper()
{
    panel->setPara("backimg", "壁纸2.png");
    open("CtrlBackground.qml");
    auto tileColour = [&](int i) {
        return panel->item(QStringLiteral("wallpaperTile%1").arg(i))
            ->property("color")
            .value<QColor>();
    };
    const QColor current = tileColour(1);
    QVERIFY(current != tileColour(0));
    QVERIFY(panel->click("wallpaperTile7"));
    QTRY_COMPARE(panel->para("backimg"), QString("bk_0.png"));
    QCOMPARE(tileColour(7), current);
    QVERIFY(tileColour(1) != current);

    panel->showWorkScreen();
    QCOMPARE(panel->item("frameBackground")->property("source").toUrl(),
             QUrl("qrc:/VevOdara_new/Image/bk_0.png"));
}

void TestSettingsPages::currentLanguageAsksNothing()
{
    panel->setPara("m_nLanguage", "0");
    open("language.qml");
    QVERIFY(panel->exists("rowTick"));
    QVERIFY(panel->click("languageRow0"));
    QVERIFY(panel->waitStatusReplies(1));
    QVERIFY(!questionShown());
    QVERIFY(panel->exists("languagePage"));

    // Another language asks; cancelled, nothing changes.
    QVERIFY(panel->click("languageRow2"));
    QTRY_VERIFY(questionShown());
    QCOMPARE(panel->para("m_strMessageCmd"), QString("Qml##change_language##2"));
    QCOMPARE(panel->para("m_strMessageCmdTo"), QString("param_mge"));
    QVERIFY(panel->click("boxCancel"));
    QTRY_VERIFY(!questionShown());
    QCOMPARE(panel->para("m_nLanguage"), QString("0"));
    QVERIFY(panel->exists("languagePage"));
}

// A confirmed language restarts the program, and the program that starts is in that language.
// The restart starts this executable again; it comes up as the panel (in a child process on
// the same home and serial line) and reports the settings list it shows.
void TestSettingsPages::languageRestart()
{
    QString program;
    QProcess restarted;
    ACppMain::set_process_starter([&](const QString &p, const QStringList &arguments) {
        program = p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kRestartedPanel, "1");
        restarted.setProcessEnvironment(env);
        restarted.start(p, arguments.mid(1));
        return restarted.waitForStarted();
    });
    panel->setPara("m_nLanguage", "0");
    open("language.qml");
    QVERIFY(panel->click("languageRow1"));
    QTRY_VERIFY(questionShown());
    QVERIFY(panel->click("boxConfirm"));
    QVERIFY(waitFor([&] { return !program.isEmpty(); }));
    ACppMain::set_process_starter(nullptr);
    QCOMPARE(program, QCoreApplication::applicationFilePath());
    QCOMPARE(panel->para("m_nLanguage"), QString("1"));
    QVERIFY(panel->home().journal().contains("watchdog closed"));

    // Served by this process's scripted controller meanwhile, so the wait processes events.
    QVERIFY(waitFor([&] { return restarted.state() == QProcess::NotRunning; }, 60000));
    const QString output = QString::fromUtf8(restarted.readAllStandardOutput());
    QVERIFY2(restarted.exitStatus() == QProcess::NormalExit && restarted.exitCode() == 0,
             qPrintable(output + restarted.readAllStandardError()));

    QTranslator english;
    QVERIFY(english.load(panel->home().file("Language/Translate_EN.qm")));
    const QString title = english.translate("language", "语言切换");
    QVERIFY(!title.isEmpty());
    QVERIFY2(output.contains("title: " + title + '\n'), qPrintable(output));
    QVERIFY2(output.contains("current row: languageRow1\n"), qPrintable(output));
    // The restarted panel knew it was a language restart, and finished it.
    QVERIFY2(output.contains("language restart: 1\n"), qPrintable(output));
    QVERIFY2(output.contains("m_nChangeLanguage: 0\n"), qPrintable(output));
}

namespace {
// The program the language restart started: up as the panel comes up, then it reports the
// language page and leaves.
int runRestartedPanel(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    Startup::prepareApplication(app, translator);
    const bool languageRestart =
        GlobalPara::get_instance()->try_get_para(QStringLiteral("m_nChangeLanguage"),
                                                 QStringLiteral("0")) == QLatin1String("1");
    ACppMain main;
    main.init_all();
    auto *window = qobject_cast<QQuickWindow *>(main._engine->rootObjects().value(0));
    if (!window)
        return 2;
    auto find = [window](const QString &name) {
        std::function<QQuickItem *(QQuickItem *)> visit = [&](QQuickItem *item) -> QQuickItem * {
            if (!item->isVisible())
                return nullptr;
            if (item->objectName() == name)
                return item;
            for (QQuickItem *child : item->childItems()) {
                if (QQuickItem *found = visit(child))
                    return found;
            }
            return nullptr;
        };
        return visit(window->contentItem());
    };
    if (!QTest::qWaitFor(
            [&] {
                return find(QStringLiteral("workDestTemp")) &&
                       GlobalPara::get_instance()->try_get_para(QStringLiteral("m_nChangeLanguage"),
                                                                QString()) == QLatin1String("0");
            },
            30000))
        return 3;
    QQmlExpression(qmlContext(window), window,
                   QStringLiteral("show_qml(\"%1language.qml\", m_root)").arg(kSettings))
        .evaluate();
    if (!QTest::qWaitFor([&] { return find(QStringLiteral("languagePage")) != nullptr; }, 10000))
        return 4;
    std::printf("language restart: %d\n", languageRestart ? 1 : 0);
    std::printf("m_nChangeLanguage: %s\n", qPrintable(GlobalPara::get_instance()->try_get_para(
                                               QStringLiteral("m_nChangeLanguage"), QString())));
    std::printf("title: %s\n",
                qPrintable(find(QStringLiteral("pageTitleText"))->property("text").toString()));
    for (int row = 0; row < 7; ++row) {
        const QString name = QStringLiteral("languageRow%1").arg(row);
        if (find(name) && find(name)->property("current").toBool())
            std::printf("current row: %s\n", qPrintable(name));
    }
    std::fflush(stdout);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kRestartedPanel))
        return runRestartedPanel(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSettingsPages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings_pages.moc"
