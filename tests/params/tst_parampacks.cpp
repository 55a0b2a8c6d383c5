/*
 * Qt Test suite that drives ParamMge through parameter-pack export and import, the U-disk
 * commands, full-transfer archives, transfers chosen by machine kind and its archive helpers. Each
 * test creates a TestHome first, then an AbsentModules and a BoxRecorder where needed, then a
 * ParamMge whose init() runs before any parameter is set. Results are read back through
 * try_get_ini_para/get_local_para, QSignalSpy on the QmlSignal singleton, BoxRecorder::boxes and
 * AbsentModules::sent, which list the message boxes shown and the messages addressed to other
 * modules, in order. initTestCase installs a file chooser once, and it applies to every later
 * test.
 */
#include "absentmodules.h"
#include "archive.h"
#include "archivebytes.h"
#include "inifile.h"
#include "parammge.h"
#include "parampacks.h"
#include "qmlsignal.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

// Parameter packs, the U-disk commands and the transfers to the other board.
class TestParamPacks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exportThenImport_data();
    void exportThenImport();
    void unreadablePackImportsNothing();
    void preparedPackCannotNameFilesOutside();
    void udiskCommands_data();
    void udiskCommands();
    void fullTransfer_data();
    void fullTransfer();
    void transferByMachineKind_data();
    void transferByMachineKind();
    void moduleArchiveOperations();
};

namespace {
// Turns a spy into the first argument of each emission, as doubles, in emission order: emissions
// of 0.2 then 0.4 give {0.2, 0.4}, and a spy that saw nothing gives an empty list, which is what
// rows without progress compare against.
QList<double> values(const QSignalSpy &spy)
{
    QList<double> list;
    for (const QList<QVariant> &args : spy)
        list << args.first().toDouble();
    return list;
}

// Lists entry paths in the order Archive::list reports them; an archive that cannot be opened
// yields the single entry "(missing)", so a failed comparison shows that instead of an empty list.
QStringList archiveEntries(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {QStringLiteral("(missing)")};
    QStringList entries;
    Archive archive;
    archive.list(&in, [&entries](const ArchiveEntry &e) { entries << e.path; });
    return entries;
}
} // namespace

// QtTest runs this before the first test function, so the empty-string chooser is in place for
// every test.
void TestParamPacks::initTestCase()
{
    // A dialog would block the test: every file request counts as cancelled.
    ParamPacks::setFileChooser([](const ParamPacks::FileRequest &) { return QString(); });
}

// The pack carries "Cotton"; the rows show that import applies the packed material name only when
// the current one is empty.
void TestParamPacks::exportThenImport_data()
{
    QTest::addColumn<QString>("currentMaterial");
    QTest::addColumn<QString>("importedMaterial");
    QTest::newRow("material name taken when none is set") << ""
                                                          << "Cotton";
    QTest::newRow("material name kept when set") << "Felt"
                                                 << "Felt";
}

// Exports one set of values, overwrites all of them, then imports. Temperature, m_strFresh and the
// pack name come back from the pack, while m_nPCLanguage and m_nUserType keep the values set after
// export (5 and 3), so the import leaves those two keys alone.
void TestParamPacks::exportThenImport()
{
    QFETCH(QString, currentMaterial);
    QFETCH(QString, importedMaterial);
    TestHome home;
    AbsentModules absent;
    ParamMge module;
    module.init();
    module.set_ini_para("m_nDestTemperature", "150");
    module.set_ini_para("m_nPCLanguage", "2");
    module.set_ini_para("m_nUserType", "1");
    module.set_ini_para("m_strFresh", "new"); // not yet in global.ini on disk
    module.set_local_para("m_strPackName", "KT420");
    module.set_local_para("m_strMaterialName", "Cotton");
    const QString pack = home.file("pack.qzp");
    module.exportFile(pack);
    const QString text = QString::fromUtf8(readFile(pack));
    // The pack is plain text with one section per settings file, and Ini::read addresses a key as
    // "section/key".
    QVERIFY2(text.contains("[global.ini]") && text.contains("[param_mge.ini]"), qPrintable(text));
    QCOMPARE(Ini::read(pack, "global.ini/m_strFresh"), QString("new"));

    module.set_ini_para("m_nDestTemperature", "100");
    module.set_ini_para("m_nPCLanguage", "5");
    module.set_ini_para("m_nUserType", "3");
    module.set_ini_para("m_strFresh", "changed");
    module.set_local_para("m_strPackName", "VAZiza1080");
    module.set_local_para("m_strMaterialName", currentMaterial);
    QSignalSpy fresh(QmlSignal::get_instance(), &QmlSignal::qml_fresh_parameter);
    QSignalSpy progress(QmlSignal::get_instance(), &QmlSignal::update_machine_para_trans_progress);
    // The pack path is the third "##"-separated field of the command.
    module.handle_cmd("Tcp_FileTransfer##importFile##" + pack);

    QCOMPARE(module.try_get_ini_para("m_nDestTemperature", ""), QString("150"));
    QCOMPARE(module.try_get_ini_para("m_strFresh", ""), QString("new"));
    QCOMPARE(module.try_get_ini_para("m_nPCLanguage", ""), QString("5"));
    QCOMPARE(module.try_get_ini_para("m_nUserType", ""), QString("3"));
    QCOMPARE(module.get_local_para("m_strPackName"), QString("KT420"));
    QCOMPARE(module.get_local_para("m_strMaterialName"), importedMaterial);
    // Exactly one refresh and a single progress value of 1 for the import; the two initMachinePara
    // messages are the total over both the export and the import.
    QCOMPARE(fresh.size(), 1);
    QCOMPARE(values(progress), QList<double>{1});
    QCOMPARE(absent.sent, QStringList({"CadMgr2D: ParamMge##initMachinePara",
                                       "CadMgr2D: ParamMge##initMachinePara"}));
}

void TestParamPacks::unreadablePackImportsNothing()
{
    TestHome home;
    ParamMge module;
    module.init();
    module.set_ini_para("m_nDestTemperature", "120");
    // The section header lacks its closing bracket; the expected 120 shows that nothing from such
    // a pack, including the 999, is applied.
    QVERIFY(writeFile(home.file("bad.qzp"), "[global.ini\nm_nDestTemperature=999\n"));
    module.importFile(home.file("bad.qzp"));
    QCOMPARE(module.try_get_ini_para("m_nDestTemperature", ""), QString("120"));
}

void TestParamPacks::preparedPackCannotNameFilesOutside()
{
    // A pack from a stick may be made by anyone: values that become file or folder names must be
    // plain names, or they stay as they are; the rest of the pack is taken.
    TestHome home;
    ParamMge module;
    module.init();
    module.set_ini_para("m_strMaterialSelName", "Silk");
    module.set_ini_para("m_strUDiskPath", "/mnt/disk/");
    module.set_local_para("m_strPackName", "MainMaterial");
    module.set_ini_para("m_nPCLanguage", "1");
    QVERIFY(writeFile(home.file("prepared.qzp"), "[global.ini]\n"
                                                 "m_strMaterialSelName=../../../../victim\n"
                                                 "m_curUserName=..\n"
                                                 "m_strMaterialSelNameIndex=-1\n"
                                                 "m_strUDiskPath=/etc/\n"
                                                 "m_nDestTemperature=150\n"
                                                 "m_lastUserName=Ann\n"
                                                 // A table prefix changes nothing.
                                                 "General\\m_curUserName=../../../../tmp/x\n"
                                                 "General\\m_strUDiskPath=/etc/\n"
                                                 "Other\\General\\backimg=../../x.png\n"
                                                 "General\\m_nPCLanguage=6\n"
                                                 "General\\m_nDestTimer=30\n"
                                                 "[param_mge.ini]\n"
                                                 "m_strPackName=../../Log\n"
                                                 "General\\m_strPackName=../../Log\n"));
    // Expected outcome: path-like values (material name, "..", the /etc/ stick path, the pack
    // name) keep their old value or the default given to try_get_ini_para, as does the index -1.
    // Plain values (temperature, last user, timer) are taken. A "General\" prefix is handled like
    // the bare key: the prefixed language 6 is dropped just as the bare key is in
    // exportThenImport, while the prefixed timer 30 is taken.
    module.importFile(home.file("prepared.qzp"));
    QCOMPARE(module.try_get_ini_para("m_strMaterialSelName", ""), QString("Silk"));
    QCOMPARE(module.try_get_ini_para("m_curUserName", "Guest"), QString("Guest"));
    QCOMPARE(module.try_get_ini_para("m_strMaterialSelNameIndex", "0"), QString("0"));
    QCOMPARE(module.try_get_ini_para("m_strUDiskPath", ""), QString("/mnt/disk/"));
    QCOMPARE(module.get_local_para("m_strPackName"), QString("MainMaterial"));
    QCOMPARE(module.try_get_ini_para("m_nDestTemperature", ""), QString("150"));
    QCOMPARE(module.try_get_ini_para("m_lastUserName", ""), QString("Ann"));
    QCOMPARE(module.try_get_ini_para("m_nDestTimer", ""), QString("30"));
    QCOMPARE(module.try_get_ini_para("m_nPCLanguage", ""), QString("1"));
    // The second argument names another table; an empty result shows the "Other\General\" entry
    // was not stored there, nor a prefixed pack name in the local table.
    QCOMPARE(module.get_ini_para("General/backimg", "Other"), QString());
    QCOMPARE(module.get_local_para("General/m_strPackName"), QString());
}

// Each box string is "code|title|text"; the failing rows use code 1 and the finished export and
// import use 0. "STICK" in the expected messages is replaced by the stick folder in the test.
void TestParamPacks::udiskCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stick"); // "" none, "empty", "pack", "garbage"
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("sent");
    // Both commands show this same box when the stick folder does not exist, and then send
    // nothing.
    const QString noStick = "1|未检测到U盘|请重新拔插U盘并等待5秒钟再操作";
    QTest::newRow("export, no stick") << "make_work_para_zip"
                                      << "" << noStick << QStringList();
    QTest::newRow("import, no stick") << "uppack_work_para_zip"
                                      << "" << noStick << QStringList();
    QTest::newRow("import, no pack") << "uppack_work_para_zip"
                                     << "empty"
                                     << "1|导入参数异常|参数包不存在" << QStringList();
    // An unreadable pack still sends initMachinePara once, but never the importTechFile message
    // that a readable pack produces.
    QTest::newRow("import, unreadable pack")
        << "uppack_work_para_zip"
        << "garbage"
        << "1|导入参数异常|参数包无法读取" << QStringList{"CadMgr2D: ParamMge##initMachinePara"};
    QTest::newRow("export") << "make_work_para_zip"
                            << "empty"
                            << "0|导出参数|导出完成"
                            << QStringList{"CadMgr2D: ParamMge##initMachinePara",
                                           "communicate_mge: ParamMge##exportTechFile##STICK/"
                                           "TechInfo.qzzip"};
    QTest::newRow("import") << "uppack_work_para_zip"
                            << "pack"
                            << "0|导入参数|导入完成,重启系统参数才能生效"
                            << QStringList{"CadMgr2D: ParamMge##initMachinePara",
                                           "communicate_mge: ParamMge##importTechFile##STICK/"
                                           "TechInfo.qzzip"};
}

// The stick is simulated by the folder named in m_strUDiskPath; it is created only when the stick
// column is non-empty, and the pack looked for there is ParaInfo.qzzip.
void TestParamPacks::udiskCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, stick);
    QFETCH(QString, box);
    QFETCH(QStringList, sent);
    TestHome home;
    AbsentModules absent;
    BoxRecorder boxes;
    ParamMge module;
    module.init();
    const QString folder = home.file("stick");
    // Given without a trailing slash; the expected messages add "/TechInfo.qzzip" after it.
    module.set_ini_para("m_strUDiskPath", folder);
    if (!stick.isEmpty())
        QVERIFY(QDir().mkpath(folder));
    if (stick == "pack")
        QVERIFY(writeFile(folder + "/ParaInfo.qzzip", "[global.ini]\nm_nDestTemperature=177\n"));
    if (stick == "garbage")
        QVERIFY(writeFile(folder + "/ParaInfo.qzzip", "not a pack\n"));

    QElapsedTimer clock;
    clock.start();
    module.handle_cmd("Qml##" + command);
    // Only the finished import defers its box: it must be absent when handle_cmd returns, appear
    // within 5000 ms, and not before ParamPacks::kImportBoxDelayMs has passed since the command
    // started.
    if (box.endsWith("导入完成,重启系统参数才能生效")) {
        // The finished import's box comes a second later, without holding the command up.
        QVERIFY(boxes.boxes.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!boxes.boxes.isEmpty(), 5000);
        QVERIFY(clock.elapsed() >= ParamPacks::kImportBoxDelayMs);
    }
    // The export's box follows the sync of the stick.
    QTRY_COMPARE(boxes.boxes, QStringList{box});
    sent.replaceInStrings("STICK", folder);
    QCOMPARE(absent.sent, sent);
    // Without a stick the commands must not create the folder themselves.
    if (stick.isEmpty())
        QVERIFY(!QFileInfo::exists(folder));
    // m_nLanguage is never set by this test, so the exported pack includes keys beyond those set
    // explicitly.
    if (stick == "empty" && command == "make_work_para_zip")
        QVERIFY(Ini::readAll(folder + "/ParaInfo.qzzip").contains("global.ini/m_nLanguage"));
    if (stick == "pack")
        QCOMPARE(module.try_get_ini_para("m_nDestTemperature", ""), QString("177"));
}

// packed lists the entries of the work folder's .qzzip in order. TechLibrary.tech appears only
// when a laser material folder exists, VisionFile.dir only with calibration files, and
// qzp_to_arm.ini always; the stale.txt written beforehand never appears, so the work folder is
// emptied before packing.
void TestParamPacks::fullTransfer_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("laserMaterial");
    QTest::addColumn<bool>("calibration");
    QTest::addColumn<QStringList>("packed");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("empty KT420") << false << false << true
                                 << QStringList{"AllParam/", "AllParam/VisionFile.dir",
                                                "AllParam/qzp_to_arm.ini"}
                                 << QStringList();
    QTest::newRow("laser material, no calibration")
        << false << true << false
        << QStringList{"AllParam/", "AllParam/TechLibrary.tech", "AllParam/qzp_to_arm.ini"}
        << QStringList{"1|视觉文件异常|点集文件缺失无法传送"};
    QTest::newRow("restore settings")
        << true << true << true
        << QStringList{"RestoreSettings/", "RestoreSettings/TechLibrary.tech",
                       "RestoreSettings/VisionFile.dir", "RestoreSettings/qzp_to_arm.ini"}
        << QStringList();
}

// restore picks both the work folder (RestoreSettings or AllParam) and the entry point:
// tranRestoreSettingsToArm, or the "tranFileToArm" command.
void TestParamPacks::fullTransfer()
{
    QFETCH(bool, restore);
    QFETCH(bool, laserMaterial);
    QFETCH(bool, calibration);
    QFETCH(QStringList, packed);
    QFETCH(QStringList, boxes);
    TestHome home;
    AbsentModules absent;
    BoxRecorder boxRecorder;
    ParamMge module;
    module.init();
    const QString work = restore ? "RestoreSettings" : "AllParam";
    QVERIFY(
        writeTree(home.configDir(), {{work + "/stale.txt", "old"}, {"TechLibrary/KT420/", ""}}));
    if (laserMaterial)
        QVERIFY(writeTree(home.file("Config/TechLibrary/KT420"), {{"ABC 1 mm/LaserCut.ini", ""}}));
    if (calibration)
        QVERIFY(writeTree(home.file("Vision/Tup"), {{"BottomCal.calpixel", "bottom"},
                                                    {"TopCal.calpixel", "top"},
                                                    {"TranTmp/leftover", "x"}}));
    QSignalSpy progress(QmlSignal::get_instance(), &QmlSignal::update_machine_para_trans_progress);
    QSignalSpy archived(QmlSignal::get_instance(), &QmlSignal::update_tech_para_trans_progress);

    if (restore)
        module.tranRestoreSettingsToArm();
    else
        module.handle_cmd("tranFileToArm");

    QCOMPARE(archiveEntries(home.configDir() + work + ".qzzip"), packed);
    QCOMPARE(boxRecorder.boxes, boxes);
    // The machine-transfer progress is the same in all three rows, whatever is packed.
    QCOMPARE(values(progress), (QList<double>{0.2, 0.4, 0.6, 0.7}));
    // One archive-progress emission, plus one each for the material and vision archives: 2 for the
    // laser row, 3 for the restore row.
    QCOMPARE(archived.size(), 1 + int(laserMaterial) + int(calibration));
    if (calibration) {
        QCOMPARE(
            archiveEntries(home.configDir() + work + "/VisionFile.dir"),
            QStringList({"TranTmp/", "TranTmp/BottomCal.calpixel", "TranTmp/TopCal.calpixel"}));
    }
    const QString send =
        QString("ComTcpClient: ParamMge##%1##%2%3.qzzip")
            .arg(restore ? "SendRestoreSettingsFile" : "SendAllParamFile", home.configDir(), work);
    // A restore sends only the file; a normal transfer also refreshes the CAD page and the machine
    // parameters, in that order.
    if (restore)
        QCOMPARE(absent.sent, QStringList{send});
    else
        QCOMPARE(absent.sent, QStringList({send, "preview_cad_2d: ParamMge##init_CadPage",
                                           "CadMgr2D: ParamMge##initMachinePara"}));
}

// The row names pair m_nMachType values with targets: laser and printer go to their motion
// modules, press sends no transfer message, and kind 0 goes to communicate_mge. There, single
// global 1 sends one ini file with progress 0.5, while 0 on the "from" side asks for all
// parameters with progress 0.1.
void TestParamPacks::transferByMachineKind_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QList<double>>("progress");
    QTest::addColumn<QString>("pack"); // written into the configuration folder
    // Every "to" row ends with these two refresh messages; no "from" row sends them.
    const QStringList after{"preview_cad_2d: ParamMge##init_CadPage",
                            "CadMgr2D: ParamMge##initMachinePara"};
    QTest::newRow("to laser") << "tranFileToArm"
                              << "1"
                              << "0"
                              << QStringList{"GrblLaserMotion: ParamMge##updataParam"} + after
                              << QList<double>{} << "";
    QTest::newRow("to printer") << "tranFileToArm"
                                << "2"
                                << "0"
                                << QStringList{"MarlinPrintMotion: ParamMge##updataParam"} + after
                                << QList<double>{} << "";
    QTest::newRow("to single global")
        << "tranFileToArm"
        << "0"
        << "1"
        << QStringList{"communicate_mge: ParamMge##tranFileToArm##CONFIGqzp_to_arm.ini"} + after
        << QList<double>{0.5} << "qzp_to_arm.ini";
    QTest::newRow("to press") << "tranFileToArm"
                              << "4"
                              << "0" << after << QList<double>{} << "";
    QTest::newRow("from laser") << "getFileFromArm"
                                << "1"
                                << "0" << QStringList{"GrblLaserMotion: ParamMge##getParam"}
                                << QList<double>{} << "";
    QTest::newRow("from printer") << "getFileFromArm"
                                  << "2"
                                  << "0" << QStringList{"MarlinPrintMotion: ParamMge##getParam"}
                                  << QList<double>{} << "";
    QTest::newRow("from single global")
        << "getFileFromArm"
        << "0"
        << "1" << QStringList{"communicate_mge: ParamMge##getFileFromArm##qzp_from_arm.ini"}
        << QList<double>{0.5} << "qzp_from_arm.ini";
    QTest::newRow("from all") << "getFileFromArm"
                              << "0"
                              << "0" << QStringList{"communicate_mge: getAllParamFromArm"}
                              << QList<double>{0.1} << "";
    QTest::newRow("from press") << "getFileFromArm"
                                << "4"
                                << "0" << QStringList{} << QList<double>{} << "";
}

// CONFIG is replaced by configDir() with no separator added, matching how the expected messages
// join the folder to file names.
void TestParamPacks::transferByMachineKind()
{
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, single);
    QFETCH(QStringList, sent);
    QFETCH(QList<double>, progress);
    QFETCH(QString, pack);
    TestHome home;
    AbsentModules absent;
    ParamMge module;
    module.init();
    module.set_ini_para("m_nMachType", kind);
    module.set_ini_para("m_nUseSingleGlobal", single);
    QSignalSpy spy(QmlSignal::get_instance(), &QmlSignal::update_machine_para_trans_progress);
    module.handle_cmd(command);
    sent.replaceInStrings("CONFIG", home.configDir());
    QCOMPARE(absent.sent, sent);
    QCOMPARE(values(spy), progress);
    // For single-global rows the written pack must hold global.ini/m_nMachType.
    if (!pack.isEmpty())
        QVERIFY(Ini::readAll(home.configDir() + pack).contains("global.ini/m_nMachType"));
}

void TestParamPacks::moduleArchiveOperations()
{
    TestHome home;
    BoxRecorder boxes;
    ParamMge module;
    module.init();
    QVERIFY(writeTree(home.file("src/A"), {{"x", "hi"}}));
    QVERIFY(QDir().mkpath(home.file("dest")));
    QSignalSpy archived(QmlSignal::get_instance(), &QmlSignal::update_tech_para_trans_progress);
    // Packs src/A into src/A.qzzip with the given suffix and reports archive progress once, at
    // 0.5.
    module.compression_file_my(home.file("src/A"), home.file("src"), ".qzzip");
    QCOMPARE(values(archived), QList<double>{0.5});
    QVERIFY(writeFile(home.file("evil.tech"),
                      ArchiveBytes().count(1).name("dir##..").count(0).count(0).bytes()));
    QVERIFY(writeFile(home.file("src/A.zip"), "whatever"));

    // Of the four extractions, only the first succeeds and shows no box; the other three each add
    // one box, in call order: missing destination, the "whatever" file that is no archive, then
    // evil.tech.
    module.decompression_file_my(home.file("src/A.qzzip"), home.file("dest"));
    module.decompression_file_my(home.file("src/A.qzzip"), home.file("missing"));
    module.decompression_file_my(home.file("src/A.zip"), home.file("dest"));
    module.decompression_file_my(home.file("evil.tech"), home.file("dest"));
    QCOMPARE(readFile(home.file("dest/A/x")), QByteArray("hi"));
    QCOMPARE(boxes.boxes, QStringList({"1||目的路径异常！", "1||原路径异常！",
                                       "1||压缩包已损坏或不安全，未解压！"}));
}

// Runs the tests with a QCoreApplication; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestParamPacks)
#include "tst_parampacks.moc"
