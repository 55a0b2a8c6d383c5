/*
 * Tests the system-service module Tavrio by driving it with command strings of the form
 * "Source##verb##arguments" through handle_cmd and checking what it leaves behind: the board
 * actions a RecordingBoard logs as "path <- value" writes or shell command lines, parameters in
 * the GlobalPara singleton, QmlSignal emissions, and message boxes caught by BoxRecorder. Each
 * test sets up its own TestHome first and, where it inspects the board, a RecordingBoard before
 * the Tavrio it builds, so the module's effects land in that home and log. Data-driven tests pair
 * each X_data table with X through QFETCH. Effects that finish after the command returns are
 * awaited with QTRY_ macros or a signal spy's wait.
 */
#include "baseparameter.h"
#include "boxrecorder.h"
#include "languagepack.h"
#include "machineclock.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "tavrio.h"
#include "testfiles.h"
#include "testhome.h"

#include <QtTest>

namespace {
// The beeper's value file; a key press writes 1 here and the end of the pulse writes 0.
const QString kBeeper = "/sys/class/gpio/gpio362/value";
// Brightness is written to this file first, then 1 to kStart, as backlight and
// initWritesAndActsInOrder expect.
const QString kParam = "/sys/kernel/debug/dispdbg/param";
const QString kStart = "/sys/kernel/debug/dispdbg/start";

// Reads a parameter as a string from the GlobalPara singleton, so numbers are compared in their
// text form.
QString para(const QString &name)
{
    return GlobalPara::get_instance()->get_para(name);
}
// Setting a parameter before Tavrio is built or initialised stands for a value the panel had
// stored.
void setPara(const QString &name, const QString &value)
{
    GlobalPara::get_instance()->set_para(name, value);
}

// Stands in for the process module: the serial operations the system module calls by name.
class FakeProcessModule : public BaseModule
{
    Q_OBJECT
public:
    // Tavrio finds this fake by the name given to BaseModule: before one exists openSerial returns
    // -1, once one is built it returns this fake's 1.
    FakeProcessModule() : BaseModule(QStringLiteral("VevOdaraMotion")) {}
    // Q_INVOKABLE because the caller reaches these by name through the meta-object rather than by
    // a typed call.
    Q_INVOKABLE int OpenSerial()
    {
        calls << "OpenSerial";
        return 1;
    }
    Q_INVOKABLE void CloseSerial() { calls << "CloseSerial"; }
    Q_INVOKABLE void EnumPortName() { calls << "EnumPortName"; }
    // Records each call in order, so the test can check both which operations arrived and their
    // sequence.
    QStringList calls;
};
} // namespace

// The system-service module with a recording board: what it asks of the board, in which order,
// and what it tells the screens.
class TestTavrio : public QObject
{
    Q_OBJECT
private slots:
    void backlight_data();
    void backlight();
    void volume_data();
    void volume();
    void keyBeep_data();
    void keyBeep();
    void keyReleaseDuringThePulse();
    void initWritesAndActsInOrder();
    void watchdogWithoutDevice();
    void watchdogFeedsAndClosesOnce();
    void softwareUpdateStopsWatchdogFirst();
    void updateVerdictShownOnce_data();
    void updateVerdictShownOnce();
    void healthReportedAfterFrameAndController();
    void simulatedUpdateChecksTheBundle_data();
    void simulatedUpdateChecksTheBundle();
    void progressKind_data();
    void progressKind();
    void clock_data();
    void clock();
    void languagePack_data();
    void languagePack();
    void languagePackWithoutStickDoesNothing();
    void folderChoice_data();
    void folderChoice();
    void updateFileCheck();
    void screenSignals();
    void serialOperationsReachProcessModule();
};

// The written value is 200 minus the brightness: 0 gives 200, 100 gives 100, 200 gives 0.
void TestTavrio::backlight_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QString>("written");
    QTest::newRow("darkest") << 0 << "200";
    QTest::newRow("default") << 100 << "100";
    QTest::newRow("brightest") << 200 << "0";
}

void TestTavrio::backlight()
{
    QFETCH(int, brightness);
    QFETCH(QString, written);
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    tavrio.handle_cmd(QStringLiteral("Qml##SetBright##%1").arg(brightness));
    // Exactly two writes, the value then the start trigger; a third action or a swapped order
    // fails.
    QCOMPARE(board.actions, (QStringList{kParam + " <- " + written, kStart + " <- 1"}));
}

// The mixer value is 40 minus the volume, never below 10: 0 gives 40, 20 gives 20, 35 gives 5
// which is raised to 10, 40 gives 0 which is raised to 10.
void TestTavrio::volume_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("mixer");
    QTest::newRow("silent") << 0 << 40;
    QTest::newRow("default") << 20 << 20;
    QTest::newRow("above the floor") << 35 << 10;
    QTest::newRow("loudest") << 40 << 10;
}

void TestTavrio::volume()
{
    QFETCH(int, volume);
    QFETCH(int, mixer);
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    tavrio.handle_cmd(QStringLiteral("Qml##SetVolume##%1").arg(volume));
    QCOMPARE(
        board.actions,
        QStringList{
            QStringLiteral("amixer -D hw:audiocodec cset name='digital volume' %1").arg(mixer)});
    QCOMPARE(para("m_nVolume"), QString::number(volume)); // the screens' value, not the mixer's
}

// With the beep off nothing is written; with it on a press gives a full pulse (1 then 0) and a
// release only writes 0.
void TestTavrio::keyBeep_data()
{
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("off, press") << "0"
                                << "1" << QStringList{};
    QTest::newRow("off, release") << "0"
                                  << "0" << QStringList{};
    QTest::newRow("on, press") << "1"
                               << "1" << QStringList{kBeeper + " <- 1", kBeeper + " <- 0"};
    QTest::newRow("on, release") << "1"
                                 << "0" << QStringList{kBeeper + " <- 0"};
}

void TestTavrio::keyBeep()
{
    QFETCH(QString, enabled);
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    setPara("m_nEnableBtnBee", enabled);
    QElapsedTimer pulse;
    pulse.start();
    tavrio.handle_cmd("Qml##Bee##" + argument);
    // The pulse's end comes from a timer: the command returns before it.
    QCOMPARE(board.actions, expected.mid(0, 1));
    QTRY_COMPARE(board.actions, expected);
    // Only a full pulse must last at least kBeepPulseMs; a lone release has no pulse to time.
    if (expected.size() == 2)
        QVERIFY(pulse.elapsed() >= Tavrio::kBeepPulseMs);
}

// A release arriving while the pulse runs must neither cut it short nor add a second 0 write: the
// log holds exactly one 1 and one 0.
void TestTavrio::keyReleaseDuringThePulse()
{
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    setPara("m_nEnableBtnBee", "1");
    QElapsedTimer pulse;
    pulse.start();
    tavrio.handle_cmd("Qml##Bee##1");
    tavrio.handle_cmd("Qml##Bee##0");
    QTRY_COMPARE(board.actions, (QStringList{kBeeper + " <- 1", kBeeper + " <- 0"}));
    QVERIFY(pulse.elapsed() >= Tavrio::kBeepPulseMs); // still a full pulse
}

// The empty file is put on the board before init; the expected log below shows no audio command
// following from it.
void TestTavrio::initWritesAndActsInOrder()
{
    TestHome home;
    RecordingBoard board;
    writeFile(board.path("/home/rvk/fixNoAudioOutput.txt"), "");
    setPara("m_nBright", "150");
    setPara("m_nMachType", "1");
    Tavrio tavrio;
    tavrio.init();

    // Order matters: watchdog ownership, beeper off, then brightness 150 written as 200 minus 150,
    // which is 50, then the start trigger.
    QCOMPARE(board.actions, (QStringList{"sudo chown rvk /dev/watchdog", kBeeper + " <- 0",
                                         kParam + " <- 50", kStart + " <- 1"}));
    QCOMPARE(para("test_watchdog_timeout"), QString("15"));
    QCOMPARE(para("test_watchdog_return"), QString::number(SimulatedBoard::Watchdog::kDescriptor));
    QCOMPARE(para("m_nUserType"), QString("0"));
    // Set to 1 before init and read back as 4, so init overwrites the stored machine type.
    QCOMPARE(para("m_nMachType"), QString("4"));
    QCOMPARE(para("m_nNeedSetPara"), QString("1"));
    QCOMPARE(para("m_nNeedCheckDoubleExe"), QString("1"));
    QCOMPARE(para("m_sUpdFile"), QString("VeskorUltra"));
    QVERIFY(tavrio.watchdog().isFeeding());
}

// With no watchdog device init reports timeout 0 and return -1, even over a stored timeout of 9.
void TestTavrio::watchdogWithoutDevice()
{
    TestHome home;
    RecordingBoard board;
    board.watchdog.present = false;
    setPara("test_watchdog_timeout", "9");
    Tavrio tavrio;
    tavrio.init();
    QCOMPARE(para("test_watchdog_timeout"), QString("0"));
    QCOMPARE(para("test_watchdog_return"), QString("-1"));
    QVERIFY(!tavrio.watchdog().isFeeding());
    // closedog must not attempt the magic close when nothing was opened, so the count stays 0.
    tavrio.closedog(); // nothing to close
    QCOMPARE(board.watchdog.magicCloses, 0);
}

void TestTavrio::watchdogFeedsAndClosesOnce()
{
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    tavrio.init();
    // The 15 s timeout reaches the board's watchdog, matching the test_watchdog_timeout parameter.
    QCOMPARE(board.watchdog.timeout, 15);
    // Feeding comes from a timer, so the first feed is awaited for up to 3 s rather than expected
    // at once.
    QTRY_VERIFY_WITH_TIMEOUT(board.watchdog.feeds >= 1, 3000);

    tavrio.closedog();
    tavrio.closedog();
    // A second closedog is a no-op: only one magic close reaches the board.
    QCOMPARE(board.watchdog.magicCloses, 1);
    QVERIFY(!board.watchdog.open);
    QVERIFY(!tavrio.watchdog().isFeeding());
    const int feeds = board.watchdog.feeds;
    tavrio.watchdog().feed(); // a late tick must not write to a closed descriptor
    QCOMPARE(board.watchdog.feeds, feeds);
    // The journal shows the magic-close character written before the descriptor closes, in that
    // order.
    QVERIFY(home.journal().contains("watchdog <- V\nwatchdog closed"));
}

void TestTavrio::softwareUpdateStopsWatchdogFirst()
{
    // The update program outlasts the watchdog's time-out: it must start with the watchdog off.
    struct UpdateBoard : RecordingBoard
    {
        // Captures the watchdog's open flag at the moment the update program is run.
        bool watchdogOpenAtUpdate = true;
        // Forwards to the base class after looking, so the command is still logged in actions.
        int system(const QString &commandLine) override
        {
            if (commandLine == Tavrio::kUpdateProgram)
                watchdogOpenAtUpdate = watchdog.open;
            return RecordingBoard::system(commandLine);
        }
    };
    TestHome home;
    UpdateBoard board;
    Tavrio tavrio;
    tavrio.init();
    // Clears init's own actions so only what the update command causes is compared.
    board.actions.clear();
    tavrio.handle_cmd("Qml##update_sys");
    QCOMPARE(board.actions, QStringList{Tavrio::kUpdateProgram});
    QVERIFY(!board.watchdogOpenAtUpdate);
    // The watchdog was closed properly, once, not merely abandoned before the update ran.
    QCOMPARE(board.watchdog.magicCloses, 1);
}

// The verdict file holds key=value lines; an unknown verdict or unparsable content raises no box
// but, as the test checks, the file is still consumed.
void TestTavrio::updateVerdictShownOnce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message"); // "" when no box
    QTest::newRow("updated") << QByteArray("verdict=updated\nversion=1.1.0\n")
                             << "软件已更新到 1.1.0";
    QTest::newRow("refused") << QByteArray("verdict=signature\nversion=\n")
                             << "升级文件签名无效,未升级";
    QTest::newRow("rolled back") << QByteArray("verdict=rolled-back\nversion=1.0.0\n")
                                 << "新版本无法启动,已恢复 1.0.0";
    QTest::newRow("unknown kind") << QByteArray("verdict=whatever\n") << "";
    QTest::newRow("junk") << QByteArray("\x01\x02=\n==\n") << "";
}

void TestTavrio::updateVerdictShownOnce()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    TestHome home;
    RecordingBoard board;
    const QString verdict = board.path(UpdateReport::verdictFile());
    // Off the panel the verdict is in this panel's own log folder.
    QCOMPARE(verdict, home.file("Log/update-verdict"));
    writeFile(verdict, file);
    setPara("m_strMessageInfo", "old");
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    {
        Tavrio tavrio;
        tavrio.init();
        // Every row waits for the verdict file to be removed, so a verdict is shown at most once,
        // even when it produced no box.
        QTRY_VERIFY(!QFile::exists(verdict));
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(para("m_strMessageInfo"), message);
    }
    // The next start shows nothing.
    Tavrio again;
    again.init();
    // A short pause lets any queued box from the second start arrive before the count is checked.
    QTest::qWait(50);
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
}

void TestTavrio::healthReportedAfterFrameAndController()
{
    TestHome home;
    RecordingBoard board;
    const QString health = board.path(UpdateReport::healthFile());
    // The health file's folder must exist for the report to be written at all.
    QVERIFY(QDir().mkpath(QFileInfo(health).path()));
    Tavrio tavrio;
    tavrio.init();
    // A frame alone, or the controller alone, is not healthy yet.
    tavrio.health().frameShown();
    tavrio.health().frameShown();
    QVERIFY(!QFile::exists(health));
    // A temperature reading on the signal hub counts as the controller speaking; together with the
    // frames already shown, it makes the panel healthy.
    emit QmlSignal::get_instance()->update_cur_act_temperature(25.0);
    // The report is written synchronously on that signal, so no waiting is needed before reading
    // the file.
    QVERIFY(tavrio.health().reported());
    QCOMPARE(readFile(health), QByteArray("version=" TAVRIO_VERSION "\nstatus=healthy\n"));
}

void TestTavrio::simulatedUpdateChecksTheBundle_data()
{
    QTest::addColumn<bool>("tampered");
    QTest::newRow("signed by the maker") << false;
    QTest::newRow("tampered with") << true;
}

void TestTavrio::simulatedUpdateChecksTheBundle()
{
    // The update program in its simulated form: the stick's bundle is checked for real against
    // the maker's key on the simulated board, the installation is only journaled.
    QFETCH(bool, tampered);
    TestHome home;
    RecordingBoard board;
    const QString root = SimulatedBoard::root();
    // True only if the tool finished within 30 s with exit code 0; a tool that fails to start also
    // yields false.
    const auto run = [](const QStringList &command) {
        QProcess p;
        p.start(command.first(), command.mid(1));
        return p.waitForFinished(30000) && p.exitCode() == 0;
    };
    const QString key = home.file("maker.pem");
    QVERIFY(run({"openssl", "genpkey", "-algorithm", "ed25519", "-out", key}));
    QVERIFY(QDir().mkpath(root + "/usr/share/tavrio"));
    // The public half goes where the simulated board keeps the update key, so the real check below
    // uses it.
    QVERIFY(run({"openssl", "pkey", "-in", key, "-pubout", "-out",
                 root + "/usr/share/tavrio/update-key.pem"}));
    // A minimal control file, enough for dpkg-deb to build a package whose version 9.1 appears in
    // the verdict.
    writeFile(home.file("deb/DEBIAN/control"),
              "Package: tavrio\nVersion: 9.1\nArchitecture: armhf\nMaintainer: m <m@m>\n"
              "Description: d\n");
    writeFile(home.file("deb/home/rvk/Public/QZLaser/tavrio"), "program");
    QVERIFY(run({"dpkg-deb", "--root-owner-group", "-b", home.file("deb"), home.file("t.deb")}));
    const QString bundle = board.path("/mnt/disk/VeskorUltra");
    QVERIFY(QDir().mkpath(QFileInfo(bundle).path()));
    // The update tool's sign mode turns the package into the signed bundle on the simulated stick.
    QVERIFY(run({TAVRIO_SOURCE_DIR "/tools/update/tavrio-update", "sign", key, home.file("t.deb"),
                 bundle}));
    if (tampered) {
        QFile file(bundle);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A byte of the package, just after the archive's first header.
        file.seek(512 + 20);
        // A single changed byte must make the signature check fail.
        file.write("x");
    }
    Tavrio tavrio;
    tavrio.init();
    tavrio.handle_cmd("Qml##update_sys");
    const QString verdict = board.path(UpdateReport::verdictFile());
    // The update runs outside the command, so the verdict file is awaited for up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(verdict), 30000);
    if (tampered) {
        QCOMPARE(readFile(verdict), QByteArray("verdict=signature\nversion=\n"));
        // A refused bundle never reaches installation: no dpkg call appears in the journal.
        QVERIFY(!home.journal().contains("dpkg"));
    } else {
        QCOMPARE(readFile(verdict), QByteArray("verdict=updated\nversion=9.1\n"));
        // The installation is bracketed by stopping and restarting the panel, in that order.
        QVERIFY2(home.journal().contains("panel stop\ndpkg --force-confold -i " + root +
                                         "/var/lib/tavrio-update/new.deb\npanel start\n"),
                 qPrintable(home.journal()));
    }
}

// Kind 1 means photo progress, 0 file progress; the screens' and CommunicateMge commands set the
// kind from a fourth field or reset it to 0 without one, while the Tcp_FileTransfer and
// ComTcpClient forms keep whatever kind was set.
void TestTavrio::progressKind_data()
{
    QTest::addColumn<int>("kindBefore");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kindAfter");
    QTest::newRow("photo from the screens") << 0 << "Qml##start_takephoto_progress##0.2##1##1" << 1;
    QTest::newRow("screens without kind") << 1 << "Qml##start_takephoto_progress##0.2##1" << 0;
    QTest::newRow("transfer, kind named")
        << 0 << "CommunicateMge##start_sendfile_progress##0.2##1##1" << 1;
    QTest::newRow("transfer, three fields")
        << 1 << "CommunicateMge##start_sendfile_progress##0.2##1" << 0;
    QTest::newRow("tcp keeps photo")
        << 1 << "Tcp_FileTransfer##start_sendfile_progress##0.2##1" << 1;
    QTest::newRow("tcp ignores a kind")
        << 1 << "ComTcpClient##start_sendfile_progress##0.2##1##0" << 1;
}

void TestTavrio::progressKind()
{
    QFETCH(int, kindBefore);
    QFETCH(QString, command);
    QFETCH(int, kindAfter);
    TestHome home;
    Tavrio tavrio;
    tavrio.progress().setKind(kindBefore);
    QSignalSpy files(QmlSignal::get_instance(), &QmlSignal::update_file_trans_progress);
    QSignalSpy photos(QmlSignal::get_instance(), &QmlSignal::update_takephoto_trans_progress);

    tavrio.handle_cmd(command);
    // The progress value starts from the command's first number, 0.2.
    QVERIFY(tavrio.progress().isRunning());
    QCOMPARE(tavrio.progress().kind(), kindAfter);
    QCOMPARE(tavrio.progress().value(), 0.2);
    // One tick adds 0.01, giving the 0.21 checked below on the signal matching the kind.
    tavrio.progress().tick();
    QSignalSpy &emitted = kindAfter == 1 ? photos : files;
    QCOMPARE(emitted.size(), 1);
    QVERIFY(qFuzzyCompare(emitted.first().at(0).toDouble(), 0.21));
    // Exactly one progress signal in total, so the other kind's signal never fired.
    QCOMPARE(files.size() + photos.size(), 1);

    // The stop command uses the same source prefix as the start: section 0 of
    // "Qml##start_takephoto_progress##0.2##1##1" is "Qml".
    tavrio.handle_cmd(command.section("##", 0, 0) + (command.startsWith("Qml")
                                                         ? "##stop_takephoto_progress"
                                                         : "##stop_sendfile_progress"));
    QVERIFY(!tavrio.progress().isRunning());
}

// Accepted text is a real date and time with one or two digits per field; anything carrying shell
// characters, an impossible date, hour 24, a three-digit field, a trailing line feed or nothing at
// all is refused.
void TestTavrio::clock_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("screens' form") << "2024-6-1 8:05:09" << true;
    QTest::newRow("two digits") << "2024-06-01 08:05:09" << true;
    QTest::newRow("leap day") << "2024-2-29 23:59:59" << true;
    QTest::newRow("quote and command") << "2024-06-01'; reboot; '" << false;
    QTest::newRow("command after a valid time") << "2024-6-1 8:05:09; reboot" << false;
    QTest::newRow("substitution") << "$(reboot)" << false;
    QTest::newRow("no leap day") << "2023-2-29 1:00:00" << false;
    QTest::newRow("hour 24") << "2024-6-1 24:00:00" << false;
    QTest::newRow("three-digit day") << "2024-6-001 8:05:09" << false;
    QTest::newRow("trailing line feed") << "2024-6-1 8:05:09\n" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTavrio::clock()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    TestHome home;
    RecordingBoard board;
    // Canned output for the hwclock read-back, so the record's second line is known.
    board.outputs["hwclock"] = "2024-06-01 08:05:10\n";
    const QString record = board.path(MachineClock::kRecordFile);
    QDir().mkpath(QFileInfo(record).path());
    setPara("m_strMessageInfo", "old");
    Tavrio tavrio;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);

    tavrio.handle_cmd("Qml##SetMachineTime##" + text);
    // A refused time must run nothing on the board, raise no box and leave no record.
    if (!accepted) {
        QVERIFY(board.actions.isEmpty());
        QVERIFY(boxes.isEmpty());
        QVERIFY(!QFile::exists(record));
        return;
    }
    // The system clock, then the hardware clock that keeps it over a power cut, then the
    // read-back.
    QCOMPARE(board.actions.size(), 3);
    // The validated text goes to date inside single quotes unchanged.
    QCOMPARE(board.actions.at(0), "date -s '" + text + "'");
    QCOMPARE(board.actions.at(1), QString("hwclock --systohc"));
    QVERIFY(board.actions.at(2).startsWith("hwclock --show"));
    // Read back, recorded and reported once the commands have ended, not within the command.
    QVERIFY(boxes.isEmpty());
    QTRY_COMPARE(boxes.size(), 1);
    // The record holds the requested text and then the hardware clock's read-back, one per line.
    QCOMPARE(readFile(record), (text + "\n2024-06-01 08:05:10\n").toUtf8());
    QCOMPARE(boxes.first().at(0).toString(), QString());
    QCOMPARE(para("m_strMessageInfo"), QString("日期时间设置成功"));
    QCOMPARE(para("m_strMessageCmd"), QString());
}

// Both rows install the same stick, one with a folder in the way of the English translation.
void TestTavrio::languagePack_data()
{
    QTest::addColumn<bool>("copyFails");
    QTest::newRow("namesakes replaced") << false;
    QTest::newRow("replacement fails") << true;
}

void TestTavrio::languagePack()
{
    QFETCH(bool, copyFails);
    TestHome home;
    RecordingBoard board;
    const QString stick = board.path(LanguagePack::kStickFolder) + '/';
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    // Starts from an empty installed folder so only the files written here exist.
    QVERIFY(QDir(installed).removeRecursively());
    const QByteArray newEn = readFile(TAVRIO_SEED_DIR "/Language/Translate_EN.qm");
    writeFile(stick + "Translate_EN.qm", newEn);
    writeFile(stick + "Translate_XX.qm", "no namesake");
    writeFile(stick + ".Translate_CN.qm", "hidden");
    writeFile(stick + "sub/Translate_PO.qm", "in a folder");
    writeFile(home.file("elsewhere.qm"), "outside the stick");
    // A symbolic link on the stick pointing outside it; its installed namesake must keep its old
    // content.
    QVERIFY(QFile::link(home.file("elsewhere.qm"), stick + "Translate_FR.qm"));
    for (const char *name : {".Translate_CN.qm", "Translate_FR.qm", "sub"})
        writeFile(installed + name, "installed");
    if (copyFails)
        QVERIFY(QDir().mkpath(installed + "Translate_EN.qm")); // a folder cannot be replaced
    else
        writeFile(installed + "Translate_EN.qm", "old EN");
    Tavrio tavrio;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    QSignalSpy ended(&tavrio, &Tavrio::lang_update_finished);

    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(ended.wait());
    // The recursive chmod is run in both rows, whether or not the replacement succeeded.
    QCOMPARE(board.actions,
             QStringList{"chmod 777 " + board.path("/home/rvk/Public/QZLaser/Language") + " -R"});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(para("m_strMessageInfo"), copyFails ? QString("语言包更新失败,请联系售后!")
                                                 : QString("语言包更新完成,请重新开机!"));
    if (!copyFails)
        QCOMPARE(readFile(installed + "Translate_EN.qm"), newEn);
    // A stick file with no installed namesake is never added.
    QVERIFY(!QFile::exists(installed + "Translate_XX.qm"));
    // Hidden files, links and folders on the stick replace nothing: their installed namesakes stay
    // as they were.
    QCOMPARE(readFile(installed + ".Translate_CN.qm"), QByteArray("installed"));
    QCOMPARE(readFile(installed + "Translate_FR.qm"), QByteArray("installed"));
    QVERIFY(QFileInfo(installed + "sub").isFile());
}

void TestTavrio::languagePackWithoutStickDoesNothing()
{
    TestHome home;
    RecordingBoard board;
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    QVERIFY(QDir(installed).removeRecursively());
    writeFile(installed + "Translate_EN.qm", "old EN");
    Tavrio tavrio;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    QSignalSpy ended(&tavrio, &Tavrio::lang_update_finished);
    // Without a stick folder the update ends with NoStick, runs nothing and raises no box.
    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(ended.wait());
    // takeFirst empties the spy, so the next wait and check see only the second update.
    QCOMPARE(ended.takeFirst().at(0).toInt(), int(LanguagePack::NoStick));
    QVERIFY(board.actions.isEmpty());
    QVERIFY(boxes.isEmpty());

    // A stick whose files all lack a namesake: nothing copied, and that is a success.
    writeFile(board.path(LanguagePack::kStickFolder) + "/Translate_XX.qm", "new");
    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(ended.wait());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(para("m_strMessageInfo"), QString("语言包更新完成,请重新开机!"));
    // Only files with a namesake are copied, so a stick of unknown names changes nothing yet
    // reports success.
    QCOMPARE(QDir(installed).entryList(QDir::Files), QStringList{"Translate_EN.qm"});
}

// Unset means no stored value or the stored "0": the chooser then starts at "D:\\", and a
// cancelled choice stores that start folder; otherwise the stored folder is the start and the
// answer is stored.
void TestTavrio::folderChoice_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // "" when never written
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expectedStart");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fresh, cancelled") << "Qml##set_importPath"
                                      << "m_strUpdatePath"
                                      << ""
                                      << ""
                                      << "D:\\"
                                      << "D:\\";
    QTest::newRow("zero means unset") << "Qml##set_UDiskPath"
                                      << "m_strUDiskPath"
                                      << "0"
                                      << ""
                                      << "D:\\"
                                      << "D:\\";
    QTest::newRow("chosen") << "Qml##set_UDiskPath"
                            << "m_strUDiskPath"
                            << "/media/a"
                            << "/media/b"
                            << "/media/a"
                            << "/media/b";
}

void TestTavrio::folderChoice()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, answer);
    QFETCH(QString, expectedStart);
    QFETCH(QString, expected);
    TestHome home;
    if (!stored.isEmpty())
        setPara(key, stored);
    QString askedStart;
    // The chooser is static, standing in for the folder dialog; it records the start folder asked
    // for and returns the row's answer.
    Tavrio::set_folder_chooser([&](const QString &, const QString &start) {
        askedStart = start;
        return answer;
    });
    Tavrio tavrio;
    QSignalSpy refresh(QmlSignal::get_instance(), &QmlSignal::qml_fresh_parameter);
    tavrio.handle_cmd(command);
    // Cleared before any check, so a failing check cannot leave the fake chooser in place for
    // later tests.
    Tavrio::set_folder_chooser(nullptr);
    QCOMPARE(askedStart, expectedStart);
    QCOMPARE(para(key), expected);
    // Every row refreshes the screens' parameters once, cancelled or not.
    QCOMPARE(refresh.size(), 1);
}

void TestTavrio::updateFileCheck()
{
    TestHome home;
    Tavrio tavrio;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    const QString folder = home.file("usb");
    QDir().mkpath(folder);
    setPara("m_strUpdatePath", folder);
    tavrio.handle_cmd("Qml##update_QZLaser");
    // A missing update file raises one box naming the folder that was searched.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(para("m_strMessageInfo"), "QZLaser.upd升级程序不在" + folder + "目录下");

    writeFile(folder + "/QZLaser.upd", "x");
    tavrio.handle_cmd("Qml##update_QZLaser");
    // With the file present no further box is raised, so the count stays 1.
    QCOMPARE(boxes.size(), 1);
}

void TestTavrio::screenSignals()
{
    TestHome home;
    RecordingBoard board;
    Tavrio tavrio;
    QmlSignal *hub = QmlSignal::get_instance();
    QSignalSpy time(hub, &QmlSignal::update_MachineTime);
    QSignalSpy templ(hub, &QmlSignal::update_showTempl);
    QSignalSpy humidy(hub, &QmlSignal::update_showHumidy);
    QSignalSpy documents(hub, &QmlSignal::update_open_pdf);
    // GetMachineTime emits the current time as text, checked below against the yyyy-MM-dd HH:mm:ss
    // form.
    tavrio.handle_cmd("Qml##GetMachineTime");
    tavrio.handle_cmd("Qml##SetShowTempl##1");
    tavrio.handle_cmd("Qml##SetShowHumidy##0");
    // The display page's form of the same switches.
    tavrio.handle_cmd("Qml##SetShowTempl##false");
    tavrio.handle_cmd("Qml##SetShowHumidy##true");
    // Unknown verbs, other letter case, short commands: nothing happens.
    for (const char *ignored :
         {"Qml##SetShowPara##1", "qml##SetBright##10", "Qml##setbright##10", "Qml#SetBright#10",
          "Qml", "Qml##SetVolume", "Qml##openPDF", "Qml##sendfile", "Qml##get_QZLaser"})
        tavrio.handle_cmd(ignored);
    // A document goes to the viewer page as it is named; nothing runs on the board.
    tavrio.handle_cmd("Qml##openPDF##/mnt/disk/manual.PDF");
    QCOMPARE(documents.size(), 1);
    QCOMPARE(documents.first().at(0).toString(), QString("/mnt/disk/manual.PDF"));
    QCOMPARE(time.size(), 1);
    QVERIFY(QDateTime::fromString(time.first().at(0).toString(), "yyyy-MM-dd HH:mm:ss").isValid());
    QCOMPARE(templ.first().at(0).toInt(), 1);
    QCOMPARE(humidy.first().at(0).toInt(), 0);
    // The second emissions come from the false and true forms, read as 0 and 1.
    QCOMPARE(templ.at(1).at(0).toInt(), 0);
    QCOMPARE(humidy.at(1).at(0).toInt(), 1);
    // "Qml##SetVolume" without its argument reads 0, the screens' silent end.
    QCOMPARE(board.actions, QStringList{"amixer -D hw:audiocodec cset name='digital volume' 40"});
    // Only the lengths and the trailing space are fixed here: 9 characters for get_time, 13 for
    // get_time_z.
    QCOMPARE(tavrio.get_time().size(), 9);
    QCOMPARE(tavrio.get_time_z().size(), 13);
    QVERIFY(tavrio.get_time().endsWith(' '));
}

void TestTavrio::serialOperationsReachProcessModule()
{
    TestHome home;
    Tavrio tavrio;
    // No process module exists yet, so the call returns -1 and the following close has nowhere to
    // go.
    QCOMPARE(tavrio.openSerial(), -1); // no process module: nothing opened
    tavrio.closeSerial();
    FakeProcessModule process;
    QCOMPARE(tavrio.openSerial(), 1);
    tavrio.closeSerial();
    tavrio.refreshPort();
    // Only the calls made after the fake exists are recorded, in the order they were made.
    QCOMPARE(process.calls, (QStringList{"OpenSerial", "CloseSerial", "EnumPortName"}));
}

QTEST_MAIN(TestTavrio)
#include "tst_tavrio.moc"
