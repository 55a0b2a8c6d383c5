#include "board.h"
#include "languagepack.h"
#include "paneltest.h"
#include "testfiles.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {
const QString kUsbPage = "qrc:/VevOdara_new/Design/Application/FilePage/UsbView.qml";
const QString kImages = "qrc:/VevOdara_new/Image/";

QStringList g_openRequests;
QtMessageHandler g_previousHandler = nullptr;

// Every document to open is logged by the service module (the viewer itself is tested on its own).
void watchLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("openPDF")))
        g_openRequests << message;
    g_previousHandler(type, context, message);
}
} // namespace

// The USB stick page on the real window and modules; the stick is the board's stick folder in
// a temporary home, which each case fills as an operator's stick would be.
class TestUsbPage : public PanelTest
{
    Q_OBJECT
protected:
    void beforeStart() override;
    void started() override;
    void beforeCase() override;
    void finished() override;

private slots:
    void cleanup();

    void listsFoldersFirstWithIcons();
    void opensOnlyPdfDocuments();
    void stickShowsAfterRefresh();
    void softwareUpdateNeedsExactName();
    void languageUpdate_data();
    void languageUpdate();

private:
    QString stick(const QString &name = QString()) const;
    QStringList rows();
    QString message();
    void closeMessage();

    std::unique_ptr<QSignalSpy> quits;
};

void TestUsbPage::beforeStart()
{
    // The folder the package makes for the update program's health report.
    QVERIFY(QDir().mkpath(panel->home().file("board/run/tavrio-update")));
}

void TestUsbPage::started()
{
    // An update ends the program; here the end is only recorded, so the panel stays up.
    QQmlEngine *engine = qmlEngine(panel->window());
    QVERIFY(engine);
    QObject::disconnect(engine, &QQmlEngine::quit, nullptr, nullptr);
    quits = std::make_unique<QSignalSpy>(engine, &QQmlEngine::quit);
    g_previousHandler = qInstallMessageHandler(watchLog);
}

void TestUsbPage::beforeCase()
{
    QDir(stick()).removeRecursively();
    QDir().mkpath(stick());
    quits->clear();
    g_openRequests.clear();
}

void TestUsbPage::finished()
{
    qInstallMessageHandler(g_previousHandler);
    quits.reset();
}

void TestUsbPage::cleanup()
{
    LanguagePack::setCopier(nullptr);
}

QString TestUsbPage::stick(const QString &name) const
{
    return Board::instance().path("/mnt/disk") + '/' + name;
}

// The names of the rows from top to bottom.
QStringList TestUsbPage::rows()
{
    QStringList names;
    const auto found = panel->rowsTopDown("udiskRow_");
    for (QQuickItem *row : found)
        names << row->property("btn_text").toString();
    return names;
}

QString TestUsbPage::message()
{
    if (!QTest::qWaitFor([this] { return panel->exists("showMessageBox"); }, 5000))
        return "<no message>";
    return panel->item("showMessageBox")->property("message").toString();
}

void TestUsbPage::closeMessage()
{
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));
}

void TestUsbPage::listsFoldersFirstWithIcons()
{
    const QList<QPair<QString, QString>> files = {
        {"a.pdf", "pdf.png"},     {"b.PDF", "pdf.png"},     {"c.Pdf", "文档.png"},
        {"d.jpg", "图片.png"},    {"e.BMP", "图片.png"},    {"f.Png", "文档.png"},
        {"g.yzt", "文档.png"},    {"h.tar.gz", "文档.png"}, {"readme", "文档.png"},
        {"i.png.txt", "文档.png"}};
    for (const auto &f : files)
        writeFile(stick(f.first));
    QDir().mkpath(stick("zfolder"));
    QDir().mkpath(stick("Language"));

    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("usbPage"));
    QCOMPARE(panel->text("pageTitleText"), QString("U盘文件"));
    QStringList expected{"Language", "zfolder"};
    for (const auto &f : files)
        expected << f.first;
    QTRY_COMPARE(rows().mid(0, 5), expected.mid(0, 5)); // the rows that fit on the screen
    QCOMPARE(panel->item("udiskRow_zfolder")->property("btn_icon").toString(),
             kImages + "文件夹.png");
    // Every row's icon, the lower ones scrolled into view by the list.
    QQuickItem *grid = panel->item("udiskGrid");
    for (int i = 0; i < files.size(); ++i) {
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, i + 2),
                                  Q_ARG(int, 0 /* Beginning */));
        const QString name = "udiskRow_" + files.at(i).first;
        QTRY_VERIFY2(panel->item(name), qPrintable(name));
        QCOMPARE(panel->item(name)->property("btn_icon").toString(), kImages + files.at(i).second);
    }
}

void TestUsbPage::opensOnlyPdfDocuments()
{
    for (const char *name : {"manual.PDF", "manual.pdf.bak", "my.manual.pdf", "notes.txt"})
        writeFile(stick(name));
    QDir().mkpath(stick("docs.pdf"));
    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("udiskRow_manual.PDF"));

    for (const char *name :
         {"docs.pdf", "manual.pdf.bak", "my.manual.pdf", "notes.txt", "manual.PDF"})
        QVERIFY(panel->click(QString("udiskRow_") + name));
    // A tap acts once the 300 ms of the tap discrimination are over; the other rows were
    // tapped first, so their time is over by then too.
    QTRY_COMPARE(g_openRequests.size(), 1);
    QVERIFY2(g_openRequests.first().endsWith(stick("manual.PDF")),
             qPrintable(g_openRequests.first()));
    // The "document" is one byte: the viewer comes back with its message. Waited for here, so
    // that it does not land in the next case.
    QCOMPARE(message(), QString("无法打开此文件"));
    closeMessage();
}

void TestUsbPage::stickShowsAfterRefresh()
{
    QDir(stick()).removeRecursively(); // no stick
    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("usbPage"));
    QVERIFY(rows().isEmpty());

    writeFile(stick("manual.pdf"));
    QDir().mkpath(stick("Language"));
    QVERIFY(rows().isEmpty());
    QVERIFY(panel->click("usbRefresh"));
    QTRY_COMPARE(rows(), (QStringList{"Language", "manual.pdf"}));
}

void TestUsbPage::softwareUpdateNeedsExactName()
{
    // The panel came up: its first frame is shown and the controller answers, so it tells the
    // update program it is healthy.
    QTRY_COMPARE(readFile(panel->home().file("board/run/tavrio-update/health")),
                 QByteArray("version=" TAVRIO_VERSION "\nstatus=healthy\n"));

    const QString update = panel->para("m_sUpdFile", "VeskorUltra");
    QCOMPARE(update, QString("VeskorUltra"));
    writeFile(stick(update + ".bin"));
    writeFile(stick("old" + update));
    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("udiskRow_" + update + ".bin"));

    QVERIFY(panel->click("usbUpdateSoftware"));
    QCOMPARE(message(), QString("升级文件不存在，请检查."));
    closeMessage();

    // The update file arrives on the stick: it counts once the list shows it.
    writeFile(stick(update));
    QVERIFY(panel->click("usbUpdateSoftware"));
    QCOMPARE(message(), QString("升级文件不存在，请检查."));
    closeMessage();
    QVERIFY(!panel->home().journal().contains("Bootload"));
    QCOMPARE(quits->size(), 0);

    QVERIFY(panel->click("usbRefresh"));
    QTRY_VERIFY(panel->exists("udiskRow_" + update));
    QVERIFY(panel->click("usbUpdateSoftware"));
    QTRY_COMPARE(quits->size(), 1);
    QVERIFY(panel->home().journal().contains("/home/rvk/Public/QZLaser/Bootload"));
}

void TestUsbPage::languageUpdate_data()
{
    QTest::addColumn<bool>("copyFails");
    QTest::newRow("complete") << false;
    QTest::newRow("stick pulled during the copy") << true;
}

void TestUsbPage::languageUpdate()
{
    QFETCH(bool, copyFails);
    const QString installed = Board::instance().path("/home/rvk/Public/QZLaser/Language/");
    QDir(installed).removeRecursively();
    writeFile(installed + "Translate_EN.qm", "installed EN");
    const QByteArray newEn = readFile(TAVRIO_SEED_DIR "/Language/Translate_EN.qm");
    writeFile(stick("Language/Translate_EN.qm"), newEn);
    if (copyFails) {
        LanguagePack::setCopier([](const QString &, const QString &target) {
            QFile out(target);
            if (out.open(QIODevice::WriteOnly))
                out.write("new EN");
            return false;
        });
    }

    // Without the folder on the stick: told so, nothing sent.
    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("usbPage"));
    QDir(stick("Language")).removeRecursively();
    QVERIFY(panel->click("usbRefresh"));
    QVERIFY(panel->click("usbUpdateLanguage"));
    QCOMPARE(message(), QString("升级语言包不存在，请检查."));
    closeMessage();

    writeFile(stick("Language/Translate_EN.qm"), newEn);
    QVERIFY(panel->click("usbRefresh"));
    QTRY_VERIFY(panel->exists("udiskRow_Language"));
    QVERIFY(panel->click("usbUpdateLanguage"));
    if (copyFails) {
        // The installed translation stays, and the page stays to say why.
        QCOMPARE(message(), QString("语言包更新失败,请联系售后!"));
        QCOMPARE(readFile(installed + "Translate_EN.qm"), QByteArray("installed EN"));
        QCOMPARE(QDir(installed).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Translate_EN.qm"});
        QCOMPARE(quits->size(), 0);
        closeMessage();
        QVERIFY(panel->exists("usbPage"));
    } else {
        QTRY_COMPARE(quits->size(), 1);
        QCOMPARE(readFile(installed + "Translate_EN.qm"), newEn);
    }
    QVERIFY(panel->home().journal().contains(
        "chmod 777 " + Board::instance().path("/home/rvk/Public/QZLaser/Language") + " -R"));
}

QTEST_MAIN(TestUsbPage)
#include "tst_usb_page.moc"
