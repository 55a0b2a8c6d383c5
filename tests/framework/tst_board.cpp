/*
 * Tests the board layer that the panel goes through for system actions. Under a TestHome the
 * shared Board instance is simulated: system(), writeDevice(), bash() and the started commands are
 * written to the home's journal instead of being carried out, and the board's fixed folders are
 * mapped into the home. query() still runs a real command, within a time bound. PanelBoard runs
 * its started commands for real and reports each end to a callback from the event loop. The tests
 * that read the journal create a TestHome first.
 */
#include "board.h"
#include "qmltool.h"
#include "testhome.h"

#include <QtTest>

// The simulated board carries out nothing: it journals, and maps the board's fixed folders into
// the home folder.
class TestBoard : public QObject
{
    Q_OBJECT
private slots:
    void journalsInsteadOfActing();
    void fixedFoldersMapIntoHome_data();
    void fixedFoldersMapIntoHome();
    void queryRunsBoundedAndReadOnly();
    void namedActionsReachTheMappedFolders();
    void startedCommandsRunInOrderWithoutWaiting();
    void startedCommandsEndOrAreCut_data();
    void startedCommandsEndOrAreCut();
    void simulatedCommandsReportFromTheEventLoop();
};

void TestBoard::journalsInsteadOfActing()
{
    TestHome home;
    Board &board = Board::instance();
    QVERIFY(board.isSimulated());
    // The command is journaled word for word, quotes included, one line per action.
    QCOMPARE(board.system("sudo date -s \"2024-6-1 8:05:09\""), 0);
    // A device write is journaled as "path <- value".
    QVERIFY(board.writeDevice("/sys/class/gpio/gpio362/value", "1"));
    QCOMPARE(board.bash("reboot").exitCode, 0);
    QCOMPARE(home.journal(), QString("sudo date -s \"2024-6-1 8:05:09\"\n"
                                     "/sys/class/gpio/gpio362/value <- 1\n"
                                     "reboot\n"));
}

void TestBoard::fixedFoldersMapIntoHome_data()
{
    QTest::addColumn<QString>("boardPath");
    QTest::addColumn<QString>("relative"); // under the home, "" when left as it is
    QTest::newRow("stick") << "/mnt/disk/Language"
                           << "board/mnt/disk/Language";
    QTest::newRow("rvk home") << "/home/rvk/qdt_test.txt"
                              << "board/home/rvk/qdt_test.txt";
    // The installed panel is this panel: its folders are the ones it reads.
    QTest::newRow("installed translations") << "/home/rvk/Public/QZLaser/Language/Translate_EN.qm"
                                            << "Language/Translate_EN.qm";
    QTest::newRow("installed folder") << "/home/rvk/Public/QZLaser/Config"
                                      << "Config";
    QTest::newRow("update program") << "/home/rvk/Public/QZLaser/Bootload"
                                    << "Bootload";
    // A folder whose name only starts with the install folder's name is not the install folder, so
    // it maps under board/ like any other fixed path.
    QTest::newRow("look-alike install folder") << "/home/rvk/Public/QZLaserX/a"
                                               << "board/home/rvk/Public/QZLaserX/a";
    QTest::newRow("watchdog") << "/dev/watchdog"
                              << "board/dev/watchdog";
    // "/home/rvkx" shares the "/home/rvk" prefix but is not under it, so it is left as it is.
    QTest::newRow("look-alike prefix") << "/home/rvkx/a"
                                       << "";
    QTest::newRow("temporary file") << "/tmp/a"
                                    << "";
}

void TestBoard::fixedFoldersMapIntoHome()
{
    QFETCH(QString, boardPath);
    QFETCH(QString, relative);
    TestHome home;
    const QString mapped = Board::instance().path(boardPath);
    // An empty relative means the board path comes back unchanged; otherwise it must equal that
    // file under the home.
    QCOMPARE(mapped, relative.isEmpty() ? boardPath : home.file(relative));
    // For the stick row, the USB disk path that QmlTool reports follows the same mapping and ends
    // with a slash.
    if (boardPath == "/mnt/disk/Language")
        QCOMPARE(QmlTool::get_instance()->get_udisk_path(), home.file("board/mnt/disk/"));
}

void TestBoard::namedActionsReachTheMappedFolders()
{
    TestHome home;
    Board &board = Board::instance();
    // openToAll journals a recursive chmod on the mapped Language folder; setBeeper(false) writes
    // 0 to the beeper's GPIO value file.
    board.openToAll(BoardPaths::languageFolder());
    QVERIFY(board.setBeeper(false));
    // chmod acts on the folder the panel really uses, the mapped one off the panel.
    QCOMPARE(home.journal(), "chmod 777 " + home.file("Language") + " -R\n" +
                                 "/sys/class/gpio/gpio362/value <- 0\n");
}

void TestBoard::queryRunsBoundedAndReadOnly()
{
    QElapsedTimer clock;
    clock.start();
    // With a 300 ms bound, a 5 s sleep must come back timed out in well under 3 s, so the bound
    // cuts the command instead of waiting for it.
    const Board::Result slow = Board::instance().query("sleep", {"5"}, 300);
    QVERIFY(slow.timedOut);
    QVERIFY(clock.elapsed() < 3000);
    const Board::Result echo = Board::instance().query("echo", {"hello"}, 3000);
    QCOMPARE(echo.output, QByteArray("hello\n"));
    // A program that cannot be started reports exit code -1.
    QCOMPARE(Board::instance().query("/nonexistent/tool", {}, 1000).exitCode, -1);
}

// The panel's own board runs started commands for real: harmless ones here.
void TestBoard::startedCommandsRunInOrderWithoutWaiting()
{
    PanelBoard board;
    QStringList ends;
    board.start("sleep 0.3; echo first", [&](const Board::Result &r) { ends << r.output; });
    board.startBash("echo second; exit 3", [&](const Board::Result &r) {
        ends << QString::fromUtf8(r.output) + QString::number(r.exitCode);
    });
    board.start("echo third", [&](const Board::Result &r) { ends << r.output; });
    QVERIFY(ends.isEmpty()); // nothing was waited for
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 3, 10000);
    // Results arrive in start order even though "first" sleeps 0.3 s and the other two end at
    // once; startBash passes the script's exit code, 3, through.
    QCOMPARE(ends, (QStringList{"first\n", "second\n3", "third\n"}));
}

void TestBoard::startedCommandsEndOrAreCut_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("timedOut");
    QTest::newRow("ends") << "exit 0" << 5000 << 0 << false;
    QTest::newRow("fails") << "exit 7" << 5000 << 7 << false;
    // A 30 s sleep under a 300 ms bound is cut: it reports exit code -1 with timedOut set.
    QTest::newRow("hangs") << "sleep 30" << 300 << -1 << true;
}

void TestBoard::startedCommandsEndOrAreCut()
{
    QFETCH(QString, command);
    QFETCH(int, timeoutMs);
    QFETCH(int, exitCode);
    QFETCH(bool, timedOut);
    PanelBoard board;
    QList<Board::Result> results;
    board.start(
        command, [&](const Board::Result &r) { results << r; }, nullptr, timeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 10000);
    QCOMPARE(results.first().exitCode, exitCode);
    QCOMPARE(results.first().timedOut, timedOut);

    // A receiver that is gone hears nothing, and the queue goes on to the next command.
    auto *context = new QObject;
    bool heard = false;
    board.start(
        "sleep 0.2", [&](const Board::Result &) { heard = true; }, context);
    // The context is deleted while its sleep 0.2 still runs, which drops that callback; the queue
    // must still go on to "true".
    delete context;
    board.start("true", [&](const Board::Result &r) { results << r; });
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 10000);
    QVERIFY(!heard);
}

void TestBoard::simulatedCommandsReportFromTheEventLoop()
{
    TestHome home;
    Board &board = Board::instance();
    QStringList ends;
    board.start("amixer x", [&](const Board::Result &r) { ends << QString::number(r.exitCode); });
    board.startBash("sudo -S hwclock --show",
                    [&](const Board::Result &r) { ends << QString::fromUtf8(r.output.left(2)); });
    // Journaled at once, in order; reported like a real command's end, from the event loop.
    QCOMPARE(home.journal(), QString("amixer x\nsudo -S hwclock --show\n"));
    QVERIFY(ends.isEmpty());
    // QTRY_COMPARE runs the event loop until both callbacks have run, in start order: the
    // simulated amixer reports 0.
    QTRY_COMPARE(ends, (QStringList{"0", "20"}));
    // A detached start is also journaled, as the program name alone.
    QVERIFY(board.startDetached("Bootload"));
    QVERIFY(home.journal().endsWith("Bootload\n"));
}

// No GUI application is needed, since only the board and the event loop are tested.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
