#include "baseparameter.h"
#include "boxrecorder.h"
#include "languagepack.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "tavrio.h"
#include "testfiles.h"
#include "testhome.h"

#include <QtTest>

#include <atomic>

// The language pack must never leave the panel without a translation: whatever goes wrong
// while a stick file is copied, and whatever the stick holds, the installed files stay as they
// were unless every file of the pack loads as a translation.
class TestLanguagePack : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { LanguagePack::setCopier(nullptr); }
    void badPackKeepsInstalledTranslations_data();
    void badPackKeepsInstalledTranslations();
    void validPackReplacesNamesakesOnly();
    void slowStickHoldsNoScreen();
};

namespace {
// A real translation of the build, as the seed carries it.
QByteArray translation(const QString &language)
{
    return readFile(QStringLiteral(TAVRIO_SEED_DIR "/Language/Translate_%1.qm").arg(language));
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

void TestLanguagePack::badPackKeepsInstalledTranslations_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    const QString failed = "语言包更新失败,请联系售后!";
    // The stick is pulled out halfway through the copy: part of the file arrived.
    QTest::newRow("copy breaks off") << "partial" << int(LanguagePack::Failed) << failed;
    // The installed name is taken by something a file cannot replace.
    QTest::newRow("swap refused") << "folder" << int(LanguagePack::Failed) << failed;
    // Random bytes under a translation's name.
    QTest::newRow("not a translation")
        << "random" << int(LanguagePack::Invalid) << "语言包文件Translate_EN.qm无效,语言包未更新!";
    // A real translation cut short on the stick.
    QTest::newRow("cut translation")
        << "cut" << int(LanguagePack::Invalid) << "语言包文件Translate_EN.qm无效,语言包未更新!";
}

void TestLanguagePack::badPackKeepsInstalledTranslations()
{
    QFETCH(QString, fault);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    TestHome home;
    RecordingBoard board;
    const QString stick = board.path(LanguagePack::kStickFolder) + '/';
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    QVERIFY(QDir(installed).removeRecursively());
    writeFile(installed + "Translate_EN.qm", "old EN");
    writeFile(stick + "Translate_DE.qm", translation("DE"));
    if (fault == "folder") {
        QVERIFY(QDir().mkpath(installed + "Translate_DE.qm"));
    } else {
        writeFile(installed + "Translate_DE.qm", "old DE");
    }
    if (fault == "partial") {
        LanguagePack::setCopier([](const QString &source, const QString &target) {
            QFile in(source);
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            out.write(in.read(in.size() / 2));
            return false;
        });
    }
    QByteArray random(10240, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    if (fault == "random")
        writeFile(stick + "Translate_EN.qm", random);
    if (fault == "cut")
        writeFile(stick + "Translate_EN.qm", translation("EN").left(translation("EN").size() / 2));
    Tavrio tavrio;
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);
    QSignalSpy ended(&tavrio, &Tavrio::lang_update_finished);

    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(ended.wait());

    QCOMPARE(tavrio.lang_update_result(), outcome);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(GlobalPara::get_instance()->get_para("m_strMessageInfo"), message);
    if (fault == "folder")
        QVERIFY(QFileInfo(installed + "Translate_DE.qm").isDir());
    else
        QCOMPARE(readFile(installed + "Translate_DE.qm"), QByteArray("old DE"));
    QCOMPARE(readFile(installed + "Translate_EN.qm"), QByteArray("old EN"));
    // Nothing half-copied is left beside the translations.
    QCOMPARE(entries(installed), (QStringList{"Translate_DE.qm", "Translate_EN.qm"}));
}

void TestLanguagePack::validPackReplacesNamesakesOnly()
{
    TestHome home;
    RecordingBoard board;
    const QString stick = board.path(LanguagePack::kStickFolder) + '/';
    // Off the panel the installed translations are the ones this panel loads.
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    QCOMPARE(installed, home.file("Language/"));
    QVERIFY(QDir(installed).removeRecursively());
    writeFile(installed + "Translate_FR.qm", "old FR");
    // What a power cut during an earlier update left behind.
    writeFile(LanguagePack::stagingPath(installed + "Translate_FR.qm"), "half of an older FR");
    writeFile(stick + "Translate_FR.qm", translation("FR"));
    writeFile(stick + "Translate_XX.qm", translation("DE"));

    LanguagePack pack;
    QCOMPARE(pack.update(), LanguagePack::Updated);
    QCOMPARE(pack.replaced(), QStringList{"Translate_FR.qm"});
    QCOMPARE(readFile(installed + "Translate_FR.qm"), translation("FR"));
    QCOMPARE(entries(installed), QStringList{"Translate_FR.qm"});
}

// A slow stick is read beside the event thread: the command returns at once, the event loop
// goes on during the copy, and a second request meanwhile starts no second copy.
void TestLanguagePack::slowStickHoldsNoScreen()
{
    TestHome home;
    RecordingBoard board;
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    QVERIFY(QDir(installed).removeRecursively());
    writeFile(installed + "Translate_FR.qm", "old FR");
    writeFile(board.path(LanguagePack::kStickFolder) + "/Translate_FR.qm", translation("FR"));
    QSemaphore copying, stickAnswers;
    std::atomic<int> copies{0};
    LanguagePack::setCopier([&](const QString &source, const QString &target) {
        ++copies;
        copying.release();
        // Bounded, so that a copy on the event thread fails the test instead of hanging it.
        stickAnswers.tryAcquire(1, 10000);
        return QFile::copy(source, target);
    });
    Tavrio tavrio;
    QSignalSpy ended(&tavrio, &Tavrio::lang_update_finished);

    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(copying.tryAcquire(1, 5000));
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    QTRY_VERIFY(turned);
    tavrio.handle_cmd("Qml##update_lang");
    QVERIFY(ended.isEmpty());
    QCOMPARE(readFile(installed + "Translate_FR.qm"), QByteArray("old FR"));

    stickAnswers.release(2);
    QVERIFY(ended.wait());
    QCOMPARE(ended.first().at(0).toInt(), int(LanguagePack::Updated));
    QCOMPARE(tavrio.lang_update_result(), int(LanguagePack::Updated));
    QCOMPARE(readFile(installed + "Translate_FR.qm"), translation("FR"));
    QCOMPARE(copies.load(), 1);
    QCOMPARE(ended.size(), 1);
}

QTEST_GUILESS_MAIN(TestLanguagePack)
#include "tst_languagepack.moc"
