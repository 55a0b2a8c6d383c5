/*
 * Drives the parameter manager module through a temporary panel home that holds the shipped
 * technique library, and checks what it writes to disk, which parameters it sets, which message
 * boxes it raises and what it sends to other modules. Almost every test builds a fresh Panel, so
 * each case starts from the shipped files. Commands reach the module by direct calls or through
 * BaseModule::deliver as "##"-separated screen commands. RecordingBoard collects the shell and
 * device actions the module asks for, BoxRecorder captures box requests and can answer questions,
 * and Recorder captures the commands sent to a named module.
 */
#include "basemodule.h"
#include "baseparameter.h"
#include "boxrecorder.h"
#include "inifile.h"
#include "materiallibrary.h"
#include "messageboxes.h"
#include "parammge.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the system-service module and records what it is sent.
class Recorder : public BaseModule
{
public:
    // Passing the name to BaseModule is what lets the module under test reach this object by name,
    // which factoryReset and signalsAndSendPara rely on.
    explicit Recorder(const QString &name) : BaseModule(name) {}
    // Keeps each command in arrival order instead of acting on it; tests compare the whole list,
    // so both the order and the count matter.
    void handle_cmd(QString cmd) override { commands << cmd; }
    QStringList commands;
};

// A temporary panel home with the shipped data, a recording board and the module started on it.
struct Panel
{
    // Members are built in declaration order. The home and the board must exist before ParamMge is
    // constructed, and main is filled from home, so keep these fields in this order.
    TestHome home;
    RecordingBoard board;
    ParamMge module;
    QString main; // ".../MainMaterial/"
    // init() runs in the body, after every member exists, so the module starts on the library just
    // copied into the home.
    Panel() : main(home.file("Config/TechLibrary/MainMaterial/")) { module.init(); }

    // A key the module never stored reads as "<unset>", which lets tests tell a missing key apart
    // from one stored empty.
    QString para(const QString &key) const { return module.try_get_ini_para(key, "<unset>"); }
    QString slot(const QString &user, int n, const QString &key) const
    {
        // The first arg fills %1 and %2 with main and user, and the second fills %3 with the slot
        // number. For example, slot("Ann", 1, key) reads ".../MainMaterial/Ann/1.ini".
        return Ini::read(QStringLiteral("%1%2/%3.ini").arg(main, user).arg(n), key);
    }
    QStringList users() const
    {
        // Hidden folders count as users too, and "." and ".." are left out. A QDir built from a
        // path sorts by name, so expected lists are written in alphabetical order.
        return QDir(main).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Counts only the board actions that contain the full "chmod 777" text; other chmod forms are
    // not counted.
    int chmods() const { return board.actions.filter("chmod 777").size(); }
};

// Creates the file or truncates it, and the default empty text leaves an empty file. A failed
// QVERIFY returns from this helper only: the failure is recorded, but the calling test goes on.
void write(const QString &path, const QByteArray &text = QByteArray())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QStringList entries(const QString &folder)
{
    // Lists files and folders, hidden ones included, sorted by name, so two folders can be
    // compared as plain lists.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

QStringList names(const QVariantList &list)
{
    // Converts the QVariantList results of the module's list getters to strings so they can be
    // compared with QStringList literals.
    QStringList out;
    for (const QVariant &v : list)
        out << v.toString();
    return out;
}

} // namespace

// Each private slot is one test. A slot ending in _data fills the table that its partner of the
// same name then runs once per row.
class TestParamMge : public QObject
{
    Q_OBJECT
private slots:

    void startsOnShippedLibraryWithoutBox();
    void missingLibraryIsReported();
    void shippedGuestIsWhatAddNewUserCreates();
    void addNewUserForNewAndExistingUser();
    void screenCommandFieldRules_data();
    void screenCommandFieldRules();
    void factoryReset();
    void renamesOntoExistingNames();
    void selfMaterials();
    void deleteSelfmaterialCommand_data();
    void deleteSelfmaterialCommand();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void screenWritesStayInTheLibrary_data();
    void screenWritesStayInTheLibrary();
    void powerOnStartsAsGuest_data();
    void powerOnStartsAsGuest();
    void damagedMaterialValuesReadAsDefaults_data();
    void damagedMaterialValuesReadAsDefaults();
    void storageTroubleIsToldOnce();
    void deleteFileCommandOnRootsDoesNothing_data();
    void deleteFileCommandOnRootsDoesNothing();
    void questionBoxes();
    void signalsAndSendPara();
    void reloadParaPack_data();
    void reloadParaPack();
    void destDirsForTechNames_data();
    void destDirsForTechNames();
    void paraSelector_data();
    void paraSelector();
    void productionData();
    void ssid_data();
    void ssid();
};

void TestParamMge::startsOnShippedLibraryWithoutBox()
{
    // The recorder and its spy are created before the panel, so any box raised while init() runs
    // would be counted.
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    Panel panel;
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(panel.module.get_TechLibrary_path(), panel.home.file("Config/TechLibrary/"));
    QCOMPARE(panel.module.get_config_path(), panel.home.configDir());
    // These are the shipped pack folders, sorted by name.
    QCOMPARE(names(panel.module.get_all_pack_dirs()),
             QStringList({"KT420", "MainMaterial", "Production", "VAZiza1080"}));
    QCOMPARE(names(panel.module.get_all_username_dirs()), QStringList{"Guest"});
    // The time comes back as hours, minutes and seconds with a trailing space, and the pattern
    // requires that space.
    QVERIFY(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d $").match(panel.module.get_time()).hasMatch());
}

void TestParamMge::missingLibraryIsReported()
{
    TestHome home;
    QVERIFY(QDir(home.file("Config/TechLibrary")).removeRecursively());
    // A library folder that holds nothing but a hidden entry must still count as missing.
    QVERIFY(QDir().mkpath(home.file("Config/TechLibrary/.hidden")));
    RecordingBoard board;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    // The module is built by hand, because a Panel would run init() on the full shipped library.
    ParamMge module;
    // The command is preset so the test can check that init() clears it when it reports the
    // missing library.
    module.set_ini_para("m_strMessageCmd", "Qml##something");
    module.init();
    QCOMPARE(boxes.count(), 1);
    // The box is raised with an empty first argument. The text the operator reads is carried in
    // m_strMessageInfo.
    QCOMPARE(boxes.at(0).at(0).toString(), QString());
    QCOMPARE(module.try_get_ini_para("m_strMessageInfo", ""), QString("工艺库缺失"));
    QCOMPARE(module.try_get_ini_para("m_strMessageCmd", "x"), QString());
}

void TestParamMge::shippedGuestIsWhatAddNewUserCreates()
{
    Panel panel;
    const QString shipped = panel.main + "Guest";
    const QString created = panel.main + "Fresh";
    // The new user gets the same password the shipped Guest has, so the info records of the two
    // folders compare equal apart from their creation times.
    panel.module.add_new_user("Fresh", "927304");
    QCOMPARE(entries(shipped), entries(created));
    // A user folder holds eight slot files (0 to 7), an empty SelfMaterial folder and info.ini.
    QCOMPARE(entries(shipped), QStringList({"0.ini", "1.ini", "2.ini", "3.ini", "4.ini", "5.ini",
                                            "6.ini", "7.ini", "SelfMaterial", "info.ini"}));
    QVERIFY(entries(shipped + "/SelfMaterial").isEmpty());
    for (int n = 0; n < 8; ++n) {
        const QString name = QStringLiteral("/%1.ini").arg(n);
        // Each slot file of a new user must match the shipped one key for key.
        QCOMPARE(Ini::readAll(shipped + name), Ini::readAll(created + name));
    }
    auto record = [](const QString &folder) {
        auto values = Ini::readAll(folder + "/info.ini");
        // take() removes the creation time from the map, so the comparison below covers only the
        // keys that remain. The time must also parse in the given format.
        QVERIFY(
            QDateTime::fromString(values.take("m_sCteateTime"), "yyyy-MM-dd HH:mm:ss").isValid());
        // Exactly the password and the selection name must be left, with no extra keys.
        QCOMPARE(values,
                 (QMap<QString, QString>{{"m_sPassWord", "927304"}, {"m_sSelName", "Default"}}));
    };
    record(shipped);
    record(created);
}

void TestParamMge::addNewUserForNewAndExistingUser()
{
    Panel panel;
    panel.module.add_new_user("Ann", "12");
    // Slot defaults differ per slot. For example, slot 1 starts at 160 and slot 7 keeps a timer of
    // 480.
    QCOMPARE(panel.slot("Ann", 1, "m_nDestTemperature"), QString("160"));
    QCOMPARE(panel.slot("Ann", 1, "m_nDestTimer2"), QString("15"));
    QCOMPARE(panel.slot("Ann", 7, "m_nDestTimer"), QString("480"));
    QCOMPARE(Ini::read(panel.main + "Ann/info.ini", "m_sPassWord"), QString("12"));
    QVERIFY(panel.chmods() >= 1);
    // The first chmod must open the whole MainMaterial tree recursively. board.path maps the
    // panel's fixed folder into the test home.
    QCOMPARE(panel.board.actions.filter("chmod").first(),
             "chmod 777 " +
                 panel.board.path("/home/rvk/Public/QZLaser/Config/TechLibrary/MainMaterial") +
                 " -R");

    // An existing user: slots back to the defaults, other keys and self-materials kept.
    Ini::write(panel.main + "Ann/2.ini", "m_nDestTemperature", "200");
    Ini::write(panel.main + "Ann/2.ini", "m_extra", "x");
    write(panel.main + "Ann/SelfMaterial/Silk.ini", "[General]\nm_nDestTemperature=150\n");
    panel.module.add_new_user("Ann", "");
    QCOMPARE(panel.slot("Ann", 2, "m_nDestTemperature"), QString("180"));
    QCOMPARE(panel.slot("Ann", 2, "m_extra"), QString("x"));
    QCOMPARE(Ini::read(panel.main + "Ann/SelfMaterial/Silk.ini", "m_nDestTemperature"),
             QString("150"));
    // An empty password is still written: the key is present, and reading it gives an empty string
    // instead of the "<unset>" fallback.
    QVERIFY(Ini::contains(panel.main + "Ann/info.ini", "m_sPassWord"));
    QCOMPARE(Ini::read(panel.main + "Ann/info.ini", "m_sPassWord", "<unset>"), QString());
}

void TestParamMge::screenCommandFieldRules_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<int>("boxesShown");
    const QStringList guest{"Guest"};
    const QStringList bob{"Bob", "Guest"};
    // add_new_user needs a password field. Without one nothing happens, while a trailing "##"
    // gives an empty password.
    QTest::newRow("name only is ignored") << "Qml##add_new_user##Bob" << guest << 0;
    QTest::newRow("trailing separator: empty password") << "Qml##add_new_user##Bob##" << bob << 0;
    QTest::newRow("with password") << "Qml##add_new_user##Bob##1" << bob << 0;
    // The tag is matched case-sensitively, and only a double "#" separates fields.
    QTest::newRow("tag in lower case") << "qml##add_new_user##Bob##1" << guest << 0;
    QTest::newRow("single # joins nothing") << "Qml#add_new_user##Bob##1" << guest << 0;
    QTest::newRow("unknown verb") << "Qml##add_user##Bob##1" << guest << 0;
    QTest::newRow("unknown tag") << "Other##add_new_user##Bob##1" << guest << 0;
    QTest::newRow("Qml alone") << "Qml" << guest << 0;
    // No stick in: the framework's warning says so, nothing else happens.
    QTest::newRow("pack export without a stick") << "Qml##make_work_para_zip" << guest << 1;
}

void TestParamMge::screenCommandFieldRules()
{
    QFETCH(QString, command);
    QFETCH(QStringList, users);
    QFETCH(int, boxesShown);
    Panel panel;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    // Goes through the same path as a screen command, addressed to the module by its registered
    // name.
    BaseModule::deliver("param_mge", command);
    QCOMPARE(panel.users(), users);
    QCOMPARE(boxes.count(), boxesShown);
    // The stored password must be field 3 of the command. "Qml##add_new_user##Bob##1" gives "1",
    // and the trailing-separator row gives an empty string.
    if (users.contains("Bob"))
        QCOMPARE(Ini::read(panel.main + "Bob/info.ini", "m_sPassWord", "<unset>"),
                 command.section("##", 3));
}

void TestParamMge::factoryReset()
{
    Panel panel;
    // Registered under this name, it receives the brightness and volume commands the reset sends.
    Recorder tavrio("tavrio");
    panel.module.add_new_user("Ann", "1");
    panel.module.add_new_user("Bob", "2");
    write(panel.main + "Ann/SelfMaterial/Silk.ini");
    Ini::write(panel.main + "Guest/7.ini", "m_nDestTemperature", "120");
    // Every parameter the reset restores is filled with junk first, so each checked value below is
    // proof of a write.
    for (const char *key : {"m_strMaterialSelNameIndex", "m_curUserName", "m_nBright", "m_nVolume",
                            "backimg", "m_strMessageCmd"})
        panel.module.set_ini_para(key, "junk");
    // The language is set to a non-default value to check that the reset keeps it.
    panel.module.set_ini_para("m_nLanguage", "3");

    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    BaseModule::deliver("param_mge", "Qml##RestoreDefaultSet");

    // Every other user folder goes, and Guest is rebuilt with its ten entries and an empty
    // SelfMaterial folder.
    QCOMPARE(panel.users(), QStringList{"Guest"});
    QCOMPARE(entries(panel.main + "Guest").size(), 10);
    QVERIFY(entries(panel.main + "Guest/SelfMaterial").isEmpty());
    const QMap<QString, QString> slot7{
        {"m_nDestTemperature", "190"}, {"m_nDestTimer", "480"},  {"m_nDestTimer1", "480"},
        {"m_nDestTimer2", "480"},      {"m_nDestTimer3", "0"},   {"m_nDestTimer4", "0"},
        {"m_nDestPress", "30"},        {"m_nSegmentCount", "2"}, {"m_nCurCountIndex", "0"}};
    // The whole map is compared, so the 120 written earlier must be undone, and no keys beyond the
    // shipped defaults may remain.
    QCOMPARE(Ini::readAll(panel.main + "Guest/7.ini"), slot7);
    QCOMPARE(Ini::read(panel.main + "Guest/info.ini", "m_sPassWord"), QString("927304"));

    // Brightness is sent before volume, each exactly once.
    QCOMPARE(tavrio.commands, QStringList({"Qml##SetBright##100", "Qml##SetVolume##20"}));
    QCOMPARE(panel.para("m_strMaterialSelNameIndex"), QString("0"));
    QCOMPARE(panel.para("m_curUserName"), QString("Guest"));
    QCOMPARE(panel.para("m_nBright"), QString("100"));
    QCOMPARE(panel.para("m_nVolume"), QString("20"));
    QCOMPARE(panel.para("backimg"), QString("bk_0.png"));
    // The language survives the factory reset.
    QCOMPARE(panel.para("m_nLanguage"), QString("3"));
    QCOMPARE(panel.para("m_strMessageInfo"), QString("恢复出厂设置完成,请重新开机!"));
    // The command field is cleared after the reset, and one box with an empty first argument tells
    // the operator.
    QCOMPARE(panel.para("m_strMessageCmd"), QString());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).at(0).toString(), QString());
}

void TestParamMge::renamesOntoExistingNames()
{
    Panel panel;
    panel.module.add_new_user("Ann", "1");
    Ini::write(panel.main + "Ann/0.ini", "m_nDestTemperature", "111");
    // Renaming onto an existing user fails and touches neither folder, as the two slot reads below
    // confirm.
    QVERIFY(!panel.module.modify_user("Ann", "Guest"));
    QCOMPARE(panel.slot("Ann", 0, "m_nDestTemperature"), QString("111"));
    QCOMPARE(panel.slot("Guest", 0, "m_nDestTemperature"), QString("100"));
    // Renaming a user that does not exist reports success, yet the user list stays the same.
    QVERIFY(panel.module.modify_user("Nobody", "Other"));
    QCOMPARE(panel.users(), QStringList({"Ann", "Guest"}));
    QVERIFY(panel.module.modify_user("Ann", "Eve"));
    QCOMPARE(panel.users(), QStringList({"Eve", "Guest"}));
    // A rename moves the whole folder, info record included.
    QCOMPARE(Ini::read(panel.main + "Eve/info.ini", "m_sPassWord"), QString("1"));

    const QString self = panel.main + "Guest/SelfMaterial/";
    write(self + "A.ini", "[General]\nm_nDestTemperature=1\n");
    write(self + "B.ini", "[General]\nm_nDestTemperature=2\n");
    // Renaming a self-material onto an existing file fails and leaves both values in place. A
    // missing source also fails.
    QVERIFY(!panel.module.modify_selfmaterial(self + "A.ini", self + "B.ini"));
    QCOMPARE(Ini::read(self + "A.ini", "m_nDestTemperature"), QString("1"));
    QCOMPARE(Ini::read(self + "B.ini", "m_nDestTemperature"), QString("2"));
    QVERIFY(!panel.module.modify_selfmaterial(self + "Missing.ini", self + "C.ini"));
    QVERIFY(panel.module.modify_selfmaterial(self + "A.ini", self + "C.ini"));
    // The listing gives base names without the ".ini" suffix, in name order.
    QCOMPARE(panel.module.get_all_filesname(self, ".ini"), QStringList({"B", "C"}));
}

void TestParamMge::selfMaterials()
{
    Panel panel;
    const QString folder = panel.main + "Guest/SelfMaterial";
    QSignalSpy created(&panel.module, &ParamMge::qml_show_TemperatureSet);
    // The command's fields are the folder and the new name. It creates the file and emits
    // qml_show_TemperatureSet once.
    BaseModule::deliver("param_mge", "Qml##add_new_selfmaterial##" + folder + "##Cotton");
    QCOMPARE(created.count(), 1);
    const QMap<QString, QString> fresh{
        {"m_nDestTemperature", "100"}, {"m_nDestTimer", "60"},   {"m_nDestTimer1", "60"},
        {"m_nDestTimer2", "0"},        {"m_nDestTimer3", "0"},   {"m_nDestTimer4", "0"},
        {"m_nDestPress", "30"},        {"m_nSegmentCount", "2"}, {"m_nCurCountIndex", "0"}};
    QCOMPARE(Ini::readAll(folder + "/Cotton.ini"), fresh);
    // The same name again resets the file.
    Ini::write(folder + "/Cotton.ini", "m_nDestTemperature", "222");
    // A direct call returns 0 on success, and a second call with the same name rewrites the file
    // with the defaults, so 222 turns back into 100.
    QCOMPARE(panel.module.add_new_selfmaterial(folder, "Cotton"), 0);
    QCOMPARE(Ini::read(folder + "/Cotton.ini", "m_nDestTemperature"), QString("100"));
    // Without a name field the command is ignored, and no second signal comes.
    BaseModule::deliver("param_mge", "Qml##add_new_selfmaterial##" + folder);
    QCOMPARE(created.count(), 1);

    // Deleting returns 1 when a file was removed and 0 when there was none.
    QCOMPARE(panel.module.delete_selfmaterial(folder + "/Missing.ini", 0), 0);
    QCOMPARE(panel.module.delete_selfmaterial(folder + "/Cotton.ini", 0), 1);
    QVERIFY(!QFile::exists(folder + "/Cotton.ini"));
}

void TestParamMge::deleteSelfmaterialCommand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selection"); // m_strMaterialSelNameIndex afterwards
    QTest::addColumn<int>("done");
    // The index in the command says which material it is. Only when it matches the current
    // selection (9) does the selection fall back to "0".
    QTest::newRow("the current material") << "Silk.ini" << 9 << "0" << 1;
    QTest::newRow("another material") << "Silk.ini" << 8 << "9" << 1;
    // A missing file emits no signal and leaves the selection as it was.
    QTest::newRow("missing file") << "None.ini" << 9 << "9" << 0;
}

void TestParamMge::deleteSelfmaterialCommand()
{
    QFETCH(QString, file);
    QFETCH(int, index);
    QFETCH(QString, selection);
    QFETCH(int, done);
    Panel panel;
    const QString path = panel.main + "Guest/SelfMaterial/";
    write(path + "Silk.ini");
    panel.module.set_ini_para("m_strMaterialSelNameIndex", "9");
    QSignalSpy deleted(&panel.module, &ParamMge::qml_deletefile_Done);
    BaseModule::deliver(
        "param_mge",
        QStringLiteral("Qml##delete_selfmaterial##%1##%2").arg(path + file).arg(index));
    QCOMPARE(deleted.count(), done);
    QCOMPARE(panel.para("m_strMaterialSelNameIndex"), selection);
    // Silk.ini must be gone exactly when the deletion was reported.
    QCOMPARE(QFile::exists(path + "Silk.ini"), done == 0);
}

void TestParamMge::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot-dot") << "..";
    // Besides dot names, any name with a separator or an absolute path must be refused.
    QTest::newRow("parent's folder") << "../Production";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("absolute") << "/tmp/x";
}

void TestParamMge::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    Panel panel;
    panel.module.add_new_user("Ann", "1");
    // A snapshot of the library's top level is taken, so any folder made or removed there by a
    // refused call shows up at the end.
    const QString techBefore = entries(panel.home.file("Config/TechLibrary")).join(',');
    const QString self = panel.main + "Guest/SelfMaterial";

    // Every entry point that takes a user or material name is tried with the bad name: direct
    // creation, the screen command, renames in both directions and deletion.
    panel.module.add_new_user(name, "x");
    BaseModule::deliver("param_mge", "Qml##add_new_user##" + name + "##x");
    QVERIFY(!panel.module.modify_user("Ann", name));
    QVERIFY(!panel.module.modify_user(name, "Bob"));
    BoxRecorder boxes(1);
    QCOMPARE(panel.module.delete_user(name), 0);
    // No question box may be raised for a refused name, so nothing waits for an answer.
    QVERIFY(boxes.boxes.isEmpty());
    // A refused self-material name returns -1, unlike the 0 of a success.
    QCOMPARE(panel.module.add_new_selfmaterial(self, name), -1);
    write(self + "/Silk.ini");
    // The rename target is tried both with and without the ".ini" suffix.
    QVERIFY(!panel.module.modify_selfmaterial(self + "/Silk.ini", self + "/" + name + ".ini"));
    QVERIFY(!panel.module.modify_selfmaterial(self + "/Silk.ini", self + "/" + name));

    QCOMPARE(panel.users(), QStringList({"Ann", "Guest"}));
    QCOMPARE(entries(panel.home.file("Config/TechLibrary")).join(','), techBefore);
    QCOMPARE(entries(self), QStringList{"Silk.ini"});
    // Ann's folder keeps all ten entries, so no refused call reached into it.
    QCOMPARE(entries(panel.main + "Ann").size(), 10);
    // The absolute-path row must not leave a file under /tmp.
    QVERIFY(!QFile::exists("/tmp/x.ini"));
}

void TestParamMge::screenWritesStayInTheLibrary_data()
{
    // The current material as the store may name it; the screens write its count index at every
    // start through these folder and file names.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("name climbing out") << "Guest/SelfMaterial"
                                       << "../../../../../../victim.ini";
    QTest::newRow("user climbing out") << "../../../../../x/SelfMaterial"
                                       << "M1.ini";
    QTest::newRow("user of dots") << ".."
                                  << "0.ini";
    QTest::newRow("backslashes") << "Guest/SelfMaterial"
                                 << "..\\victim.ini";
    // Slot files exist only for 0 to 7, so -1 and 12 must not be created.
    QTest::newRow("slot index -1") << "Guest"
                                   << "-1.ini";
    QTest::newRow("slot index 12") << "Guest"
                                   << "12.ini";
    QTest::newRow("empty name") << "Guest/SelfMaterial"
                                << "";
}

void TestParamMge::screenWritesStayInTheLibrary()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    Panel panel;
    // The base is built the way the screens build it, from the config path.
    const QString base = panel.module.get_config_path() + "TechLibrary/MainMaterial";
    const QStringList before = entries(panel.main + "Guest");
    const QStringList homeBefore = entries(panel.home.path());
    const QStringList configBefore = entries(panel.home.file("Config"));
    // The parent of the temporary home is listed before and after, to catch files that climb out
    // of the home.
    const QString outside = QFileInfo(panel.home.path()).absolutePath();
    const QStringList outsideBefore =
        QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    panel.module.set_path_fp_para(base, folder, file, "m_nCurCountIndex", "0");
    // Reading back returns the caller's fallback "x", so the write above stored nothing anywhere
    // the reader resolves.
    QCOMPARE(panel.module.try_get_path_fp_para(base, folder, file, "m_nCurCountIndex", "x"),
             QString("x"));
    QCOMPARE(entries(panel.main + "Guest"), before);
    QVERIFY(entries(panel.main + "Guest/SelfMaterial").isEmpty());
    QCOMPARE(entries(panel.home.path()), homeBefore);
    QCOMPARE(entries(panel.home.file("Config")), configBefore);
    // Beside the home (the system's temporary folder) nothing of these names appeared.
    const QStringList outsideAfter =
        QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Only names new since the snapshot are checked, because the shared temporary folder may gain
    // unrelated entries while the test runs.
    for (const QString &name : outsideAfter) {
        if (!outsideBefore.contains(name))
            QVERIFY2(!name.startsWith("victim") && name != "x", qPrintable(name));
    }
}

void TestParamMge::powerOnStartsAsGuest_data()
{
    QTest::addColumn<QString>("lastUser");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("file"); // below the guest's folder: the one whose countdown restarts
    QTest::addColumn<QString>("expectedIndex");
    // When another user worked last, the selection goes to slot 0 and that slot's countdown
    // restarts.
    QTest::newRow("another user worked last: first slot") << "Bob"
                                                          << "3"
                                                          << "0.ini"
                                                          << "0";
    QTest::newRow("the guest keeps the slot") << "Guest"
                                              << "3"
                                              << "3.ini"
                                              << "3";
    // Index 9 stands for a self-material here, and the file whose count is reset is the one named
    // by m_strMaterialSelName.
    QTest::newRow("the guest keeps a self-material") << "Guest"
                                                     << "9"
                                                     << "SelfMaterial/Silk.ini"
                                                     << "9";
}

void TestParamMge::powerOnStartsAsGuest()
{
    QFETCH(QString, lastUser);
    QFETCH(QString, index);
    QFETCH(QString, file);
    QFETCH(QString, expectedIndex);
    Panel panel;
    // Silk must exist, because the self-material row resets its count index.
    QCOMPARE(panel.module.add_new_selfmaterial(panel.main + "Guest/SelfMaterial", "Silk"), 0);
    const QString path = panel.main + "Guest/" + file;
    // The count is set to 2 in the file the reset is expected to touch, so the read below proves
    // the reset wrote it.
    QVERIFY(Ini::write(path, "m_nCurCountIndex", "2"));
    const QMap<QString, QString> before{{"m_curUserName", "Bob"},
                                        {"m_lastUserName", lastUser},
                                        {"m_strMaterialSelNameIndex", index},
                                        {"m_strMaterialSelName", "Silk"},
                                        {"m_nCurCountIndex", "2"},
                                        {"m_nNeedRunBee", "0"},
                                        {"m_nFirstOnTemper", "1"},
                                        {"m_nStopAlarmE04", "1"}};
    // set_para is used for these keys before the reset runs.
    for (auto it = before.begin(); it != before.end(); ++it)
        panel.module.set_para(it.key(), it.value());

    panel.module.reset_for_power_on();

    QCOMPARE(panel.para("m_curUserName"), QString("Guest"));
    QCOMPARE(panel.para("m_strMaterialSelNameIndex"), expectedIndex);
    QCOMPARE(Ini::read(path, "m_nCurCountIndex"), QString("0"));
    QCOMPARE(panel.para("m_nCurCountIndex"), QString("0"));
    // At power on the buzzer flag is raised, and the first-heat and E04-alarm flags are cleared.
    QCOMPARE(panel.para("m_nNeedRunBee"), QString("1"));
    QCOMPARE(panel.para("m_nFirstOnTemper"), QString("0"));
    QCOMPARE(panel.para("m_nStopAlarmE04"), QString("0"));
    QCOMPARE(panel.para("m_lastUserName"), lastUser); // the record of who worked last stays
}

void TestParamMge::damagedMaterialValuesReadAsDefaults_data()
{
    QTest::addColumn<QString>("file"); // below the guest's folder
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored"); // "<none>": the key is missing
    QTest::addColumn<QString>("read");
    QTest::newRow("sound value") << "2.ini"
                                 << "m_nDestTemperature"
                                 << "150"
                                 << "150";
    QTest::newRow("decimal temperature") << "2.ini"
                                         << "m_nDestTemperature"
                                         << "180.5"
                                         << "180.5";
    // An out-of-range temperature reads as the slot's default: 180 for slot 2.
    QTest::newRow("temperature too high") << "2.ini"
                                          << "m_nDestTemperature"
                                          << "5000"
                                          << "180";
    QTest::newRow("highest temperature") << "2.ini"
                                         << "m_nDestTemperature"
                                         << "220"
                                         << "220";
    // The top of the temperature range, 220, is inclusive; 220.1 already falls back.
    QTest::newRow("just above the highest") << "2.ini"
                                            << "m_nDestTemperature"
                                            << "220.1"
                                            << "180";
    QTest::newRow("longest time") << "2.ini"
                                  << "m_nDestTimer"
                                  << "999"
                                  << "999";
    // Timers accept up to 999. Both 1000 and a negative value read as slot 2's default of 120.
    QTest::newRow("time beyond the longest") << "2.ini"
                                             << "m_nDestTimer"
                                             << "1000"
                                             << "120";
    QTest::newRow("negative time") << "2.ini"
                                   << "m_nDestTimer"
                                   << "-5"
                                   << "120";
    QTest::newRow("time not a number") << "7.ini"
                                       << "m_nDestTimer1"
                                       << "abc"
                                       << "480";
    // A value too large for an int is treated like text that is not a number, giving slot 7's
    // default of 480.
    QTest::newRow("time beyond an int") << "7.ini"
                                        << "m_nDestTimer"
                                        << "99999999999"
                                        << "480";
    QTest::newRow("not finite") << "1.ini"
                                << "m_nDestTemperature"
                                << "nan"
                                << "160";
    // A segment count outside the accepted range reads as 2.
    QTest::newRow("segment count 9") << "1.ini"
                                     << "m_nSegmentCount"
                                     << "9"
                                     << "2";
    // A self-material falls back to the new-material default of 100.
    QTest::newRow("self-material") << "SelfMaterial/Silk.ini"
                                   << "m_nDestTemperature"
                                   << "-1"
                                   << "100";
    // The caller's fallback is used only when the key is missing outright.
    QTest::newRow("missing key: the caller's fallback") << "2.ini"
                                                        << "m_nDestPress"
                                                        << "<none>"
                                                        << "fallback";
    // The info record is not range-checked, so even a negative password comes back as stored.
    QTest::newRow("account record untouched") << "info.ini"
                                              << "m_sPassWord"
                                              << "-5"
                                              << "-5";
}

void TestParamMge::damagedMaterialValuesReadAsDefaults()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    Panel panel;
    const QString path = panel.main + "Guest/" + file;
    if (stored == "<none>") {
        QMap<QString, QString> all = Ini::readAll(path);
        all.remove(key);
        QVERIFY(Ini::replaceAll(path, all));
    } else {
        QVERIFY(Ini::write(path, key, stored));
    }
    const QString base = panel.module.get_config_path() + "TechLibrary/MainMaterial";
    // A file inside a subfolder is read through the self-material folder, and a plain slot file
    // through the user folder.
    const QString folder = file.contains('/') ? "Guest/SelfMaterial" : "Guest";
    QCOMPARE(panel.module.try_get_path_fp_para(base, folder, QFileInfo(file).fileName(), key,
                                               "fallback"),
             read);
}

void TestParamMge::storageTroubleIsToldOnce()
{
    TestHome home;
    RecordingBoard board;
    // The parameter store is shared through its singleton, so it is primed and damaged directly,
    // before any module exists.
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nBright", "50");
    QVERIFY(para->save());
    QFile store(home.configDir() + "global.ini");
    QVERIFY(store.open(QIODevice::Append));
    // The appended junk line has no '=' and is followed by a valid key, so the read must go past
    // the bad line.
    store.write("\njunk without an equals sign\nm_nBright=70\n");
    store.close();
    para->init_parameters(home.configDir());

    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    ParamMge module;
    module.init();
    QVERIFY(boxes.isEmpty()); // the window is not up before the event loop runs
    // QTRY_COMPARE runs the event loop until the one queued box appears or the wait times out.
    QTRY_COMPARE(boxes.size(), 1);
    QCOMPARE(module.try_get_ini_para("m_strMessageTitle", ""), QString("参数文件已损坏"));
    // The value after the damaged line, 70, is the one loaded.
    QCOMPARE(module.try_get_ini_para("m_nBright", ""), QString("70"));

    // The store cannot be written any more (here: its file became a folder). The panel runs on
    // from memory and says so once, however many writes fail.
    QVERIFY(QFile::remove(home.configDir() + "global.ini"));
    // A folder in place of the store file makes every save fail.
    QVERIFY(QDir().mkpath(home.configDir() + "global.ini/x"));
    module.set_ini_para("m_nBright", "40");
    QVERIFY(!para->save());
    // The first failed save raises a single box with its own title.
    QTRY_COMPARE(boxes.size(), 2);
    QCOMPARE(module.try_get_ini_para("m_strMessageTitle", ""), QString("无法保存数据"));
    module.set_ini_para("m_nBright", "30");
    QVERIFY(!para->save());
    // Events are processed so that a second box, if one were queued, would show up in the count.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.size(), 2);
    // Failed saves do not lose the value; memory holds the latest one.
    QCOMPARE(module.try_get_ini_para("m_nBright", ""), QString("30"));

    // Writable again: the values kept in memory reach the disk.
    QVERIFY(QDir(home.configDir() + "global.ini").removeRecursively());
    // Once the path is free again, the next save writes the value kept in memory.
    QVERIFY(para->save());
    QCOMPARE(Ini::read(home.configDir() + "global.ini", "m_nBright"), QString("30"));
}

void TestParamMge::deleteFileCommandOnRootsDoesNothing_data()
{
    QTest::addColumn<QString>("path");
    // Each row is a folder above the user folders, or the home itself when the path is empty; none
    // of them may be cleared.
    QTest::newRow("user path from an empty name") << "Config/TechLibrary/MainMaterial/";
    QTest::newRow("library") << "Config/TechLibrary/";
    QTest::newRow("config") << "Config";
    QTest::newRow("home") << "";
}

void TestParamMge::deleteFileCommandOnRootsDoesNothing()
{
    QFETCH(QString, path);
    Panel panel;
    QSignalSpy shown(&panel.module, &ParamMge::qml_show_UserInformation);
    // A delete command on a root emits no signal and removes no user.
    BaseModule::deliver("param_mge", "Qml##delete_file##" + panel.home.file(path));
    QCOMPARE(shown.count(), 0);
    QCOMPARE(panel.users(), QStringList{"Guest"});
    // _clearDir refuses the same roots directly, returning false.
    QVERIFY(!panel.module._clearDir(panel.home.file(path)));
    QCOMPARE(panel.users(), QStringList{"Guest"});

    // A real user folder is cleared, the signal fires once, and no users remain.
    BaseModule::deliver("param_mge", "Qml##delete_file##" + panel.main + "Guest");
    QCOMPARE(shown.count(), 1);
    QVERIFY(panel.users().isEmpty());
}

void TestParamMge::questionBoxes()
{
    Panel panel;
    BoxRecorder boxes;
    // The reference tracks the recorder's list as it grows, so last() is always the newest
    // request.
    const QList<MessageBoxes::BoxRequest> &asked = boxes.requests;
    // The question returns at once; the folder goes only when the operator agrees.
    panel.module.add_new_user("Ann", "1");
    // delete_user returns 0 at once, while the question is still open. The folder goes only after
    // answer(true), so a refusal and a second question must both keep it.
    QCOMPARE(panel.module.delete_user("Ann"), 0);
    boxes.answer(false);
    QCOMPARE(panel.users(), QStringList({"Ann", "Guest"}));
    QCOMPARE(panel.module.delete_user("Ann"), 0);
    QCOMPARE(panel.users(), QStringList({"Ann", "Guest"}));
    boxes.answer(true);
    QCOMPARE(panel.users(), QStringList{"Guest"});
    QCOMPARE(asked.last().title, QString("删除用户"));
    QCOMPARE(asked.last().agree, QString("确认"));
    // The delete question is a titled box with its own agree text.
    QVERIFY(asked.last().titled);

    QCOMPARE(panel.module.change_language(2), 0);
    QCOMPARE(asked.last().title, QString("切换语言"));
    // Changing the language also makes the board record a write of 0 to a gpio value file.
    QVERIFY(panel.board.actions.contains("/sys/class/gpio/gpio362/value <- 0"));

    panel.module.show_soft_version();
    // The version is shown in an info box, not a question, and its text is taken from the info
    // field.
    QCOMPARE(asked.last().kind, MessageBoxes::InfoBox);
    QCOMPARE(asked.last().title, QString("software_version"));
    QCOMPARE(asked.last().info, QString("R4_V1.02.011"));

    // The screen command is the confirmed form: it only signals.
    QSignalSpy language(&panel.module, &ParamMge::qml_change_language);
    const int boxesBefore = asked.size();
    BaseModule::deliver("param_mge", "Qml##change_language##3");
    // The command without a language number emits nothing, so only one signal is counted.
    BaseModule::deliver("param_mge", "Qml##change_language");
    QCOMPARE(language.count(), 1);
    QCOMPARE(language.at(0).at(0).toInt(), 3);
    // The screen command asks no question, so the box count does not change.
    QCOMPARE(asked.size(), boxesBefore);
}

void TestParamMge::signalsAndSendPara()
{
    Panel panel;
    QSignalSpy fresh(QmlSignal::get_instance(), &QmlSignal::qml_fresh_parameter);
    QSignalSpy camera(QmlSignal::get_instance(), &QmlSignal::updata_camera_visible);
    BaseModule::deliver("param_mge", "Qml##fresh_parameter");
    panel.module.refresh_para();
    panel.module.updateCameraVisible(true);
    // The screen command and the direct call each emit once, so two refreshes are counted.
    QCOMPARE(fresh.count(), 2);
    QCOMPARE(camera.count(), 1);

    Recorder other("other");
    // send_para stores the value only while the current module names a registered module. A double
    // is stored as "2.5".
    panel.module.set_cur_module("other");
    panel.module.send_para("m_nSomething", 2.5);
    QCOMPARE(panel.para("m_nSomething"), QString("2.5"));
    // No module of that name: nothing is written.
    panel.module.set_cur_module("nobody");
    // With "nobody" as the target nothing is stored, and the key stays "<unset>".
    panel.module.send_para("m_nOther", 1);
    QCOMPARE(panel.para("m_nOther"), QString("<unset>"));
}

void TestParamMge::reloadParaPack_data()
{
    QTest::addColumn<QString>("machType");
    QTest::addColumn<QString>("kt420Material"); // made in KT420/ when not empty
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("material");
    // Kind 4 keeps the main library and the current material.
    QTest::newRow("heat press") << "4"
                                << ""
                                << "MainMaterial"
                                << "before";
    // For kind 0 with an empty KT420 pack, the pack switches but the material stays "before".
    QTest::newRow("laser, empty KT420") << "0"
                                        << ""
                                        << "KT420"
                                        << "before";
    // Once KT420 holds a material folder, that folder becomes the material.
    QTest::newRow("laser, a material") << "2"
                                       << "ABC 1 mm"
                                       << "KT420"
                                       << "ABC 1 mm";
    QTest::newRow("glue") << "3"
                          << ""
                          << "VAZiza1080"
                          << "Cloth";
    // An unknown kind changes neither the pack nor the material.
    QTest::newRow("unknown kind") << "7"
                                  << ""
                                  << "pack-before"
                                  << "before";
}

void TestParamMge::reloadParaPack()
{
    QFETCH(QString, machType);
    QFETCH(QString, kt420Material);
    QFETCH(QString, pack);
    QFETCH(QString, material);
    Panel panel;
    if (!kt420Material.isEmpty())
        QDir().mkpath(panel.home.file("Config/TechLibrary/KT420/" + kt420Material));
    panel.module.set_local_para("m_strPackName", "pack-before");
    panel.module.set_local_para("m_strMaterialName", "before");
    panel.module.set_ini_para("m_nMachType", machType);
    // This command carries no "Qml" tag and is delivered as it stands.
    BaseModule::deliver("param_mge", "reload_para_pack");
    QCOMPARE(panel.module.get_local_para("m_strPackName"), pack);
    QCOMPARE(panel.module.get_local_para("m_strMaterialName"), material);
    // For the main library the material folders are the user folders, so only Guest is listed.
    if (pack == "MainMaterial")
        QCOMPARE(names(panel.module.get_all_material_dirs()), QStringList{"Guest"});
}

void TestParamMge::destDirsForTechNames_data()
{
    QTest::addColumn<QString>("machType");
    QTest::addColumn<QString>("glueType");
    QTest::addColumn<QString>("layerSelf");
    QTest::addColumn<QStringList>("expected");
    // Glue kind 2 filters the technique names down to Line only.
    QTest::newRow("glue line kind") << "3"
                                    << "2"
                                    << "0" << QStringList{"Line"};
    QTest::newRow("glue, no filter") << "3"
                                     << "6"
                                     << "0" << QStringList({"Line", "Line_1", "Point"});
    // When no glue kind is set, only Point is offered.
    QTest::newRow("glue default kind") << "3"
                                       << ""
                                       << "0" << QStringList{"Point"};
    QTest::newRow("laser, no filter") << "0"
                                      << "2"
                                      << "0" << QStringList({"Line", "Line_1", "Point"});
    // With layer parameters on, the subfolders become the names instead of the .ini files, so
    // Line_1 disappears.
    QTest::newRow("layer folders") << "0"
                                   << ""
                                   << "1" << QStringList({"Line", "Point"});
}

void TestParamMge::destDirsForTechNames()
{
    QFETCH(QString, machType);
    QFETCH(QString, glueType);
    QFETCH(QString, layerSelf);
    QFETCH(QStringList, expected);
    Panel panel;
    const QString material = panel.home.file("Config/TechLibrary/VAZiza1080/Cloth/");
    QDir().mkpath(material + "Line");
    QDir().mkpath(material + "Point");
    // notes.txt is never offered, so only the .ini base names count as technique names.
    for (const char *f : {"Line.ini", "Line_1.ini", "Point.ini", "notes.txt"})
        write(material + f);
    panel.module.set_local_para("m_strPackName", "VAZiza1080");
    // No material chosen yet: the first material folder is taken and remembered.
    panel.module.set_local_para("m_strMaterialName", "");
    panel.module.set_ini_para("m_nMachType", machType);
    if (!glueType.isEmpty())
        panel.module.set_ini_para("m_nGlueMachType", glueType);
    panel.module.set_ini_para("m_nUseLayerSelfParam", layerSelf);
    QCOMPARE(names(panel.module.get_dest_dirs("m_strTechName")), expected);
    // The first material folder found, Cloth, is written back into m_strMaterialName.
    QCOMPARE(panel.module.get_local_para("m_strMaterialName"), QString("Cloth"));
    QCOMPARE(names(panel.module.get_dest_dirs("m_strMaterialName")), QStringList{"Cloth"});
    // An unknown key gives an empty list.
    QVERIFY(panel.module.get_dest_dirs("other").isEmpty());
}

void TestParamMge::paraSelector_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("machType");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("last");
    // The first character of the title picks the group of pages. The row "3xyz" shows that the
    // rest of the title does not matter.
    QTest::newRow("software") << "0.软件参数"
                              << "0" << 4 << "3.系统信息";
    QTest::newRow("user") << "1.用户参数"
                          << "0" << 3 << "2.加工参数";
    QTest::newRow("factory") << "2.厂家参数"
                             << "0" << 3 << "2.相机参数";
    // Machine kind 2 adds a fourth factory page.
    QTest::newRow("factory, kind 2") << "2.厂家参数"
                                     << "2" << 4 << "3.通信参数";
    QTest::newRow("tests, first character only") << "3xyz"
                                                 << "0" << 1 << "0.测试";
    // An unknown group or an empty title gives no pages.
    QTest::newRow("other") << "9.x"
                           << "0" << 0 << "";
    QTest::newRow("empty") << ""
                           << "0" << 0 << "";
}

void TestParamMge::paraSelector()
{
    QFETCH(QString, title);
    QFETCH(QString, machType);
    QFETCH(int, count);
    QFETCH(QString, last);
    Panel panel;
    panel.module.set_ini_para("m_nMachType", machType);
    const QStringList pages = names(panel.module.get_para_selector(title));
    QCOMPARE(pages.size(), count);
    // Only a non-empty list has a last page to compare.
    if (count)
        QCOMPARE(pages.last(), last);
}

void TestParamMge::productionData()
{
    Panel panel;
    const QString file = panel.home.file("Config/TechLibrary/Production/ProductionCount.ini");
    // The first read returns nothing, yet it leaves the counter file in place.
    QVERIFY(panel.module.get_production_data().isEmpty());
    QVERIFY(QFile::exists(file));
    write(file, "[General]\n2026-01-02=7\n2025-12-31=3\n[Other]\nk=v\n");
    // Each entry is "key value". Keys of the General group appear bare, keys of other groups as
    // group/key, and the entries come in key order.
    QCOMPARE(names(panel.module.get_production_data()),
             QStringList({"2025-12-31 3", "2026-01-02 7", "Other/k v"}));
    // Exactly two recursive chmods of the library are recorded over the whole test.
    QVERIFY(panel.board.actions.filter(QRegularExpression("^chmod 777 .*TechLibrary -R$")).size() ==
            2);
}

void TestParamMge::ssid_data()
{
    QTest::addColumn<QString>("script"); // the stub nmcli, none when empty
    QTest::addColumn<QString>("expected");
    QTest::newRow("connected")
        << "echo 'connection.id:  mywifi'; echo '802-11-wireless.ssid:  Workshop'; "
           "echo '802-11-wireless.ssid:  Second'"
        << "Workshop";
    QTest::newRow("no such profile") << "echo 'Error: no such connection' >&2; exit 10"
                                     << "";
    // The script sleeps six seconds, longer than the time limit below allows for the call.
    QTest::newRow("hangs") << "exec sleep 6"
                           << "";
    QTest::newRow("no nmcli") << ""
                              << "";
}

void TestParamMge::ssid()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    Panel panel;
    // A PATH holding only the shell tools the query pipes through, and the stub.
    QTemporaryDir bin;
    // The PATH will hold nothing but these links, so the query can only run the tools listed here
    // and the script.
    for (const char *tool : {"sh", "grep", "head", "awk", "sleep"})
        QVERIFY(QFile::link(QStandardPaths::findExecutable(tool), bin.path() + '/' + tool));
    if (!script.isEmpty()) {
        // The script is made executable for its owner only; without a script the nmcli lookup
        // finds nothing.
        write(bin.path() + "/nmcli", ("#!/bin/sh\n" + script + "\n").toUtf8());
        QFile::setPermissions(bin.path() + "/nmcli", QFile::ReadOwner | QFile::ExeOwner);
    }
    // The old PATH is put back before any check, because a failing QCOMPARE returns at once and
    // would otherwise leave the test process on the reduced PATH.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    QElapsedTimer timer;
    timer.start();
    const QString ssid = panel.module.get_ssid();
    const qint64 elapsed = timer.elapsed();
    qputenv("PATH", path);
    QCOMPARE(ssid, expected);
    // The call must give up in under 4.5 seconds, even on the row that sleeps for six.
    QVERIFY2(elapsed < 4500, qPrintable(QString::number(elapsed)));
}

// QTEST_MAIN builds the application and runs every slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestParamMge)
#include "tst_parammge.moc"
