#include "basemodule.h"
#include "baseparameter.h"
#include "inifile.h"
#include "storageworker.h"
#include "targetprogram.h"
#include "testhome.h"

#include <QtTest>

#include <sys/stat.h>

#include <csignal>

// Parameter store: what is written is seen by everybody at once, reaches the disk promptly and
// survives restarts, crashes and damaged files.
class TestParameters : public QObject
{
    Q_OBJECT
private slots:
    void roundTripAcrossRestart();
    void sharedBetweenScreensAndModules();
    void reachesDiskWithinASecond();
    void damagedFileKeepsReadableKeys();
    void survivesKillDuringWrites();
    void singleKeysOfAnyFile();
    void handWrittenListValueReadsAsText();
    void quickRewritesOfTheSameLengthReadBack();
    void writesBehindTheCaller();
};

void TestParameters::roundTripAcrossRestart()
{
    TestHome home;
    GlobalPara *para = GlobalPara::get_instance();
    para->set_para("m_nDestTemperature", "180.5");
    para->set_para("m_curUserName", QString::fromUtf8("访客, A=B"));
    para->set_table_para("Other", "m_nX", "7");
    QVERIFY(para->save());

    para->init_parameters(home.configDir()); // a new start of the store
    QCOMPARE(para->try_get_para("m_nDestTemperature", "0"), QString("180.5"));
    QCOMPARE(para->get_para("m_curUserName"), QString::fromUtf8("访客, A=B"));
    QCOMPARE(para->try_get_table_para("Other", "m_nX", ""), QString("7"));
    QCOMPARE(para->try_get_para("missing", "dflt"), QString("dflt"));

    // Table General is the [General] section of global.ini, as text.
    QCOMPARE(Ini::read(home.configDir() + "global.ini", "m_nDestTemperature"), QString("180.5"));
    QCOMPARE(Ini::read(home.configDir() + "global.ini", "Other/m_nX"), QString("7"));
}

void TestParameters::sharedBetweenScreensAndModules()
{
    TestHome home;
    BaseModule module("probe");
    GlobalPara *para = GlobalPara::get_instance();
    module.set_ini_para("m_nVolume", "35", "General");
    QCOMPARE(para->get_para("m_nVolume"), QString("35"));
    para->set_para("m_nLanguage", 3);
    QCOMPARE(module.try_get_ini_para("m_nLanguage", "0"), QString("3"));
    QCOMPARE(module.get_ini_para("m_nLanguage"), QString("3"));

    module.set_local_para("m_strKey", "v1");
    QCOMPARE(Ini::read(home.configDir() + "probe.ini", "m_strKey"), QString("v1"));
    QCOMPARE(module.get_local_para("m_strKey"), QString("v1"));
    module.set_module_para("param_mge", "m_nUserType", "2");
    QCOMPARE(Ini::read(home.configDir() + "param_mge.ini", "m_nUserType"), QString("2"));
}

void TestParameters::reachesDiskWithinASecond()
{
    TestHome home;
    GlobalPara::get_instance()->set_para("m_nBright", "120");
    QTRY_COMPARE_WITH_TIMEOUT(Ini::read(home.configDir() + "global.ini", "m_nBright"),
                              QString("120"), 1000);
}

void TestParameters::damagedFileKeepsReadableKeys()
{
    TestHome home(false);
    QDir().mkpath(home.configDir());
    const QString store = home.configDir() + "global.ini";
    auto damage = [&store](const QByteArray &text) {
        QFile file(store);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // A line without "=", a section without "]", an unclosed quote and bytes of junk: every key
    // around them still counts (the production count above all, or counting would start again).
    damage("[General\nm_nLanguage=1\nstray line\nm_nBright=60\n\x01\x02\xff\n"
           "m_strMaterialSelName=\"unclosed\nm_nProductionCount=4711\n[Other]\nx=1\n");
    GlobalPara *para = GlobalPara::get_instance();
    para->init_parameters(home.configDir());
    QCOMPARE(para->get_para("m_nLanguage"), QString("1"));
    QCOMPARE(para->get_para("m_nBright"), QString("60"));
    QCOMPARE(para->get_para("m_nProductionCount"), QString("4711"));
    QCOMPARE(para->try_get_table_para("Other", "x", ""), QString("1"));
    QVERIFY(!para->contains("m_strMaterialSelName"));
    const QString firstCopy = para->damaged_copy();
    QVERIFY(QFileInfo(firstCopy).fileName().startsWith("global.ini.bad"));
    QVERIFY(QFile(firstCopy).open(QIODevice::ReadOnly));

    // The store was rewritten sound at once: the next start finds no damage.
    para->init_parameters(home.configDir());
    QCOMPARE(para->damaged_copy(), QString());
    QCOMPARE(para->get_para("m_nProductionCount"), QString("4711"));

    // A second damage, even within the same second, keeps the first copy.
    damage("m_nLanguage=2\n[[[\n");
    para->init_parameters(home.configDir());
    QCOMPARE(para->get_para("m_nLanguage"), QString("2"));
    QVERIFY(para->damaged_copy() != firstCopy);
    QFile first(firstCopy);
    QVERIFY(first.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll().contains("4711"));
    QCOMPARE(QDir(home.configDir()).entryList({"global.ini.bad*"}).size(), 2);

    para->init_parameters(home.path() + "/nowhere/Config/"); // missing: created empty
    QCOMPARE(para->try_get_para("m_nLanguage", "0"), QString("0"));
    QCOMPARE(para->damaged_copy(), QString());
}

void TestParameters::survivesKillDuringWrites()
{
    // A child process writes the store over and over; it is killed at some moment. Whatever
    // moment that was, the file holds one complete state: every key, all of one round.
    TestHome home;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess writer;
        startTargetProgram(writer, QCoreApplication::applicationFilePath(),
                           {"--writer", home.configDir()});
        QVERIFY(writer.waitForStarted());
        QVERIFY2(writer.waitForReadyRead(30000), writer.readAllStandardError().constData());
        QTest::qWait(20 + attempt * 37);
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        bool ok = false;
        const auto all = Ini::readAll(home.configDir() + "global.ini", &ok);
        QVERIFY(ok);
        const QString round = all.value("round");
        QVERIFY(!round.isEmpty());
        for (int k = 0; k < 50; ++k)
            QCOMPARE(all.value(QString("key%1").arg(k)), round);
    }

    // Whatever the killed writer left behind (an empty lock file, a temporary) does not stall
    // the next writer: a stalled write at start-up would outlast the watchdog.
    QFile lock(home.configDir() + "global.ini.lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    GlobalPara *para = GlobalPara::get_instance();
    para->init_parameters(home.configDir());
    para->set_para("after", "1");
    QElapsedTimer clock;
    clock.start();
    QVERIFY(para->save());
    QVERIFY2(clock.elapsed() < 5000, "the write waited for a dead writer's lock");
    QCOMPARE(Ini::read(home.configDir() + "global.ini", "after"), QString("1"));
    const QStringList visible = QDir(home.configDir()).entryList(QDir::Files);
    QVERIFY2(!visible.join(' ').contains(".tmp"), qPrintable(visible.join(' ')));
}

void TestParameters::singleKeysOfAnyFile()
{
    TestHome home;
    BaseModule module("probe");
    const QString lib = home.path() + "/Lib/";
    module.set_path_fp_para(lib, "Guest", "0.ini", "m_nDestTemperature", "160");
    QCOMPARE(Ini::read(lib + "Guest/0.ini", "m_nDestTemperature"), QString("160"));
    QCOMPARE(module.try_get_path_fp_para(lib, "/Guest/", "0.ini", "m_nDestTemperature", "x"),
             QString("160"));
    QCOMPARE(module.try_get_path_fp_para(lib, "Guest", "9.ini", "m_nDestTemperature", "x"),
             QString("x"));

    // Writing what the file already holds leaves the file alone; a new value replaces it.
    auto inode = [](const QString &path) {
        struct stat st
        {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const QString file = lib + "Guest/0.ini";
    QVERIFY(Ini::flush());
    const ino_t before = inode(file);
    module.set_path_fp_para(lib, "Guest", "0.ini", "m_nDestTemperature", "160");
    QVERIFY(Ini::flush());
    QCOMPARE(inode(file), before);
    module.set_path_fp_para(lib, "Guest", "0.ini", "m_nDestTemperature", "170");
    QVERIFY(Ini::flush());
    QVERIFY(inode(file) != before);
    QCOMPARE(Ini::read(file, "m_nDestTemperature"), QString("170"));
}

void TestParameters::handWrittenListValueReadsAsText()
{
    TestHome home;
    const QString path = home.file("hand.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nm_strList=a,b\n");
    file.close();
    QCOMPARE(Ini::read(path, "m_strList"), QString("a,b"));
}

// File times advance in steps of a clock tick. A file rewritten within the tick it was made in,
// with a text of the same length, must not read as it was: the second of two quick writes
// would put the first one's key back to its old value.
void TestParameters::quickRewritesOfTheSameLengthReadBack()
{
    TestHome home;
    for (int i = 0; i < 100; ++i) {
        const QString file = home.file(QString("quick%1.ini").arg(i));
        QFile copy(file); // as a preset copied into place
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write("[General]\nm_nDestTemperature=100\nm_nDestTimer=60\n");
        copy.close();
        QVERIFY(Ini::write(file, "m_nDestTemperature", "150"));
        QVERIFY(Ini::write(file, "m_nDestTimer", "25"));
        QCOMPARE(Ini::read(file, "m_nDestTemperature"), QString("150"));
        QCOMPARE(Ini::readAll(file).value("m_nDestTimer"), QString("25"));
    }
}

namespace {
QByteArray onDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The event loop's thread never waits on the storage: a change is seen at once by every reader
// and reaches the disk from the storage thread, in order, the last value of a key winning.
void TestParameters::writesBehindTheCaller()
{
    TestHome home;
    const QString file = home.file("Lib/Guest/0.ini");
    const QString other = home.file("Lib/Guest/1.ini");
    QVERIFY(Ini::write(file, "m_nDestTemperature", "150"));
    QVERIFY(Ini::write(other, "a", "0"));
    QVERIFY(Ini::flush());
    const int syncs = Ini::syncsOnEventThread();

    // The storage is held up: the changes wait, readers see them all the same.
    QSemaphore hold;
    StorageWorker::instance().post([&hold] { hold.acquire(); });
    for (int t = 151; t <= 170; ++t)
        QVERIFY(Ini::write(file, "m_nDestTemperature", QString::number(t)));
    QVERIFY(Ini::write(file, "m_nDestTimer", "25"));
    GlobalPara::get_instance()->set_para("m_nDestTemperature", "170");
    QCOMPARE(Ini::read(file, "m_nDestTemperature"), QString("170"));
    QCOMPARE(Ini::readAll(file).value("m_nDestTimer"), QString("25"));
    QVERIFY(Ini::contains(file, "m_nDestTimer"));
    QVERIFY(!Ini::isWritten(file));
    QVERIFY(onDisk(file).contains("m_nDestTemperature=150"));

    // A whole-file replacement after single keys wins over them, in order.
    QVERIFY(Ini::write(other, "a", "1"));
    QVERIFY(Ini::replaceAllBehind(other, {{"b", "2"}}));
    QVERIFY(Ini::write(other, "c", "3"));
    QCOMPARE(Ini::readAll(other), (QMap<QString, QString>{{"b", "2"}, {"c", "3"}}));

    hold.release();
    QVERIFY(Ini::flush());
    QVERIFY(Ini::isWritten(file));
    const QByteArray written = onDisk(file);
    QVERIFY2(written.contains("m_nDestTemperature=170") && written.contains("m_nDestTimer=25"),
             written.constData());
    QCOMPARE(onDisk(other), QByteArray("[General]\nb=2\nc=3\n"));
    QTRY_COMPARE(Ini::read(home.configDir() + "global.ini", "m_nDestTemperature"), QString("170"));
    // Not one sync on this thread: every file was synced on the storage thread.
    QCOMPARE(Ini::syncsOnEventThread(), syncs);
    const QStringList left = QDir(home.file("Lib/Guest")).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, (QStringList{"0.ini", "1.ini"}));
}

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        GlobalPara *para = GlobalPara::get_instance();
        para->init_parameters(QString::fromLocal8Bit(argv[2]));
        for (int round = 1;; ++round) {
            for (int k = 0; k < 50; ++k)
                para->set_para(QString("key%1").arg(k), QString::number(round));
            para->set_para("round", QString::number(round));
            // The first round waits until it is on the disk; the later ones are written
            // behind, as the screens' changes are, while the next round is made.
            if (round == 1) {
                para->save();
                std::fputs("written\n", stdout);
                std::fflush(stdout);
            } else {
                QCoreApplication::processEvents();
            }
        }
    }
    QCoreApplication app(argc, argv);
    TestParameters test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_parameters.moc"
