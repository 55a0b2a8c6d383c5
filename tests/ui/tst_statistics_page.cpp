#include "cyclehistory.h"
#include "paneltest.h"

#include <QQuickItem>
#include <QUuid>
#include <QtTest>

// The statistics page, the cycle history and the export to the stick on the real window: day
// counts from the home's record file, cycles in the panel's own history file.
class TestStatisticsPage : public PanelTest
{
    Q_OBJECT
protected:
    void beforeCase() override;
    void finished() override;

private slots:
    void chartMatchesDayCounts();
    void sharesOfMaterialsAndUsers();
    void historyLoadsAsItScrolls();
    void exportToStick();

private:
    void openStatistics();
    // Puts cycles into the history: n completed ones of material m<i % materials>, one a minute
    // apart up to now.
    void addCycles(int n, int materials, const QString &user = "Guest");
};

void TestStatisticsPage::beforeCase()
{
    CycleHistory *history = CycleHistory::get_instance();
    QVERIFY(history->isOpen());
    history->post([](HistoryStore &s) { s.prune(0, 0); });
    history->sync();
}

void TestStatisticsPage::finished()
{
    // Back on the work screen with its pictures drawn: the window goes with nothing in flight.
    QVERIFY(panel->reset());
}

void TestStatisticsPage::openStatistics()
{
    QVERIFY(panel->click("workCounterBox"));
    QTRY_VERIFY(panel->exists("productionPage"));
}

void TestStatisticsPage::addCycles(int n, int materials, const QString &user)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    CycleHistory::get_instance()->post([=](HistoryStore &s) {
        s.batch([&] {
            for (int i = 0; i < n; ++i) {
                CycleRecord r;
                r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.startedMs = now - (n - i) * 60000;
                r.user = user;
                r.material = QString("m%1").arg(i % materials);
                r.setTemperature = 150 + i % 10;
                r.temperatureUnit = "C";
                r.startTemperature = 149;
                r.setSeconds = 15;
                s.begin(r);
                r.endedMs = r.startedMs + 15000;
                r.endTemperature = 150;
                r.pressedSeconds = 15;
                r.result = i % 7 == 3 ? CycleResult::alarm(2) : QString(CycleResult::kCompleted);
                r.counter = i;
                s.finish(r);
            }
        });
    });
    CycleHistory::get_instance()->sync();
}

void TestStatisticsPage::chartMatchesDayCounts()
{
    const QDate today = QDate::currentDate();
    QFile records(panel->home().configDir() + "TechLibrary/Production/ProductionCount.ini");
    QVERIFY(records.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Today, three days ago (the highest), 29 days ago (the first bar) and 30 days ago (before
    // the chart).
    const QMap<int, int> counts = {{0, 12}, {3, 40}, {29, 5}, {30, 99}};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        records.write(QString("%1=%2\n")
                          .arg(today.addDays(-it.key()).toString("yyyy/MM/dd"))
                          .arg(it.value())
                          .toUtf8());
    records.close();
    openStatistics();
    QVERIFY(panel->click("statsChart"));
    QTRY_VERIFY(panel->exists("dayChart"));
    for (int i = 0; i < 30; ++i) {
        QQuickItem *bar = panel->item(QString("dayBar_%1").arg(i));
        QVERIFY(bar);
        const int daysAgo = 29 - i;
        QCOMPARE(bar->property("count").toInt(), daysAgo == 30 ? 0 : counts.value(daysAgo, 0));
        QCOMPARE(bar->property("today").toBool(), daysAgo == 0);
        QCOMPARE(bar->property("highest").toBool(), daysAgo == 3);
    }
    // The day list still shows every record.
    QVERIFY(panel->click("statsDays"));
    QTRY_VERIFY(panel->exists("productionList"));
    QCOMPARE(panel->rowsTopDown("productionRow").size(), 4);
}

void TestStatisticsPage::sharesOfMaterialsAndUsers()
{
    addCycles(70, 10);
    addCycles(3, 1, "王芳");
    openStatistics();
    QVERIFY(panel->click("statsShares"));
    // m0 ... m9 seven times each, one in seven cycles an alarm: the top eight and the rest.
    QTRY_VERIFY(panel->exists("materialShare_8"));
    QVERIFY(!panel->exists("materialShare_9"));
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += panel->item(QString("materialShare_%1").arg(i))->property("pieces").toInt();
    QCOMPARE(sum, 70 - 10 + 3);
    QCOMPARE(panel->item("materialShare_8")->property("name").toString(), QString());
    QCOMPARE(panel->item("userShare_0")->property("name").toString(), QString("Guest"));
    QCOMPARE(panel->item("userShare_0")->property("pieces").toInt(), 60);
    QCOMPARE(panel->item("userShare_1")->property("name").toString(), QString("王芳"));
}

void TestStatisticsPage::historyLoadsAsItScrolls()
{
    addCycles(75, 3);
    openStatistics();
    QVERIFY(panel->click("statsHistory"));
    QTRY_VERIFY(panel->exists("historyPage"));
    QTRY_VERIFY(panel->exists("historyRow_0"));
    QQuickItem *list = panel->item("historyList");
    // A page at a time, the newest first.
    QTRY_COMPARE(list->property("count").toInt(), 30);
    QCOMPARE(panel->item("historyRow_0")->property("cycle").toMap().value("counter").toInt(), 74);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_COMPARE(list->property("count").toInt(), 60);
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QTRY_COMPARE(list->property("count").toInt(), 75);

    // A tap shows the cycle in full.
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    QTRY_VERIFY(panel->item("historyRow_1"));
    QCOMPARE(panel->item("historyRow_1")->property("resultText").toString(), QString("报警 E02"));
    QVERIFY(panel->click("historyRow_1"));
    QTRY_VERIFY(panel->exists("historyDetails"));
    QCOMPARE(panel->item("historyDetail_10")->property("value").toString(), QString("报警 E02"));
    QVERIFY(panel->click("historyDetailsClose"));
    QTRY_VERIFY(!panel->exists("historyDetails"));
    QVERIFY(panel->click("backKey"));
    QTRY_VERIFY(panel->exists("productionPage"));
}

void TestStatisticsPage::exportToStick()
{
    addCycles(12, 2);
    const QString stick = panel->home().file("board/mnt/disk");
    QDir(stick).removeRecursively();
    openStatistics();

    // Without a stick: a clear message, nothing written.
    QVERIFY(panel->click("statsExport"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(), QString("未检测到U盘"));
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));

    QVERIFY(QDir().mkpath(stick));
    QVERIFY(panel->click("statsExport"));
    QTRY_VERIFY(panel->exists("showMessageBox"));
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(),
             QString("已导出12条压制记录到U盘"));
    QVERIFY(panel->click("boxConfirm"));
    const QStringList files = QDir(stick).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.at(0).startsWith("tavrio-daily-"));
    QVERIFY(files.at(1).startsWith("tavrio-history-"));
    QFile csv(stick + "/" + files.at(1));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count("\r\n"), 13);
}

QTEST_MAIN(TestStatisticsPage)
#include "tst_statistics_page.moc"
