#include "baseparameter.h"
#include "languagepack.h"
#include "qmlsignal.h"
#include "recordingboard.h"
#include "tavrio.h"
#include "testfiles.h"
#include "testhome.h"

#include <QtTest>

// The language pack must never leave the panel without a translation: whatever goes wrong
// while a stick file is copied, the installed file stays as it was.
class TestLanguagePack : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { LanguagePack::setCopier(nullptr); }
    void failedCopyKeepsInstalledTranslation_data();
    void failedCopyKeepsInstalledTranslation();
    void staleStagingCopyIsReplaced();
};

void TestLanguagePack::failedCopyKeepsInstalledTranslation_data()
{
    QTest::addColumn<QString>("fault");
    // The stick is pulled out halfway through the copy: part of the file arrived.
    QTest::newRow("copy breaks off") << "partial";
    // The installed name is taken by something a file cannot replace.
    QTest::newRow("swap refused") << "folder";
}

void TestLanguagePack::failedCopyKeepsInstalledTranslation()
{
    QFETCH(QString, fault);
    TestHome home;
    RecordingBoard board;
    const QString stick = board.path(LanguagePack::kStickFolder) + '/';
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    writeFile(stick + "Translate_DE.qm", "new DE, long enough to be cut");
    writeFile(installed + "Translate_EN.qm", "old EN");
    if (fault == "folder") {
        QVERIFY(QDir().mkpath(installed + "Translate_DE.qm"));
    } else {
        writeFile(installed + "Translate_DE.qm", "old DE");
        LanguagePack::setCopier([](const QString &source, const QString &target) {
            QFile in(source);
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return false;
            out.write(in.read(in.size() / 2));
            return false;
        });
    }
    Tavrio tavrio;
    QSignalSpy boxes(QmlSignal::get_instance(), &QmlSignal::qml_test);

    tavrio.handle_cmd("Qml##update_lang");

    QCOMPARE(tavrio.lang_update_result(), int(LanguagePack::Failed));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(GlobalPara::get_instance()->get_para("m_strMessageInfo"),
             QString("语言包更新失败,请联系售后!"));
    if (fault == "folder")
        QVERIFY(QFileInfo(installed + "Translate_DE.qm").isDir());
    else
        QCOMPARE(readFile(installed + "Translate_DE.qm"), QByteArray("old DE"));
    QCOMPARE(readFile(installed + "Translate_EN.qm"), QByteArray("old EN"));
    // Nothing half-copied is left beside the translations.
    QCOMPARE(QDir(installed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"Translate_DE.qm", "Translate_EN.qm"}));
}

void TestLanguagePack::staleStagingCopyIsReplaced()
{
    TestHome home;
    RecordingBoard board;
    const QString installed = board.path(LanguagePack::kInstalledFolder);
    writeFile(board.path(LanguagePack::kStickFolder) + "/Translate_FR.qm", "new FR");
    writeFile(installed + "Translate_FR.qm", "old FR");
    // What a power cut during an earlier update left behind.
    writeFile(LanguagePack::stagingPath(installed + "Translate_FR.qm"), "half of an older FR");

    LanguagePack pack;
    QCOMPARE(pack.update(), LanguagePack::Updated);
    QCOMPARE(pack.replaced(), QStringList{"Translate_FR.qm"});
    QCOMPARE(readFile(installed + "Translate_FR.qm"), QByteArray("new FR"));
    QCOMPARE(QDir(installed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Translate_FR.qm"});
}

QTEST_GUILESS_MAIN(TestLanguagePack)
#include "tst_languagepack.moc"
