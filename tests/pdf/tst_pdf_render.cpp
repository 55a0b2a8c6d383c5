// The document helper and the panel's end of it: real documents made here, the real helper.

#include "pdfprotocol.h"
#include "pdfrenderclient.h"
#include "testfiles.h"
#include "testpdfs.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using MakeFile = std::function<bool(const QString &)>;
// Registered so that QFETCH can take each row's file-making function out of the data table of
// hostileFilesEndInAFailure.
Q_DECLARE_METATYPE(MakeFile)

namespace {

// The helper started for a document is gone (killed or ended, and reaped).
bool helperGone(qint64 pid)
{
    // A pid of 0 counts as gone, so a client that never started a helper passes at once. Otherwise
    // the check goes through /proc, which keeps an entry until the process is reaped, so callers
    // poll it with QTRY_VERIFY.
    return pid == 0 || !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Opens a document and renders one page of it; a null image when either fails.
QImage renderOne(const QString &file, int page, int width)
{
    // The spies are made before open() so that no emission of opened or rendered is missed; each
    // step has its own 10 s wait.
    PdfRenderClient client;
    QSignalSpy opened(&client, &PdfRenderClient::opened);
    QSignalSpy rendered(&client, &PdfRenderClient::rendered);
    client.open(file);
    if (!opened.wait(10000))
        return {};
    client.render(page, width);
    if (!rendered.wait(10000))
        return {};
    // The image is the third argument of rendered; the first is the page number.
    return rendered.first().at(2).value<QImage>();
}

// x and y are fractions of the image's size: (0.5, 0.1) on an 800 × 1131 image reads pixel (400,
// 113). A fraction of 1.0 would fall one past the last pixel.
QColor pixel(const QImage &image, double x, double y)
{
    return image.pixelColor(int(x * image.width()), int(y * image.height()));
}

} // namespace

class TestPdfRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rendersPagesAtTheWidthAskedFor();
    void hostileFilesEndInAFailure_data();
    void hostileFilesEndInAFailure();
    void documentWithOnlyAnOwnerPasswordOpens();
    void helperRunsWithinLimits();
    void helperThatHangsOrLiesIsKilled_data();
    void helperThatHangsOrLiesIsKilled();
    void veryTallPageIsRenderedWithinThePixelLimit();
    void missingHelperFailsTheDocument();

private:
    // Every document and fake helper goes into this one temporary folder, which lives as long as
    // the test object.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestPdfRender::initTestCase()
{
    // Needed so that QSignalSpy can record the Failure argument of failed and
    // value<PdfRenderClient::Failure>() can read it back.
    qRegisterMetaType<PdfRenderClient::Failure>();
    QVERIFY(m_dir.isValid());
    // Each client finds its helper through this variable. Tests that point it elsewhere set it
    // back to the built helper afterwards.
    qputenv("TAVRIO_PDF_HELPER", TAVRIO_BINARY_DIR "/bin/tavrio-pdf");
    // The three-page document shared by the tests below.
    QVERIFY(TestPdfs::writeDocument(path("three.pdf"), 3));
}

void TestPdfRender::rendersPagesAtTheWidthAskedFor()
{
    PdfRenderClient client;
    QSignalSpy opened(&client, &PdfRenderClient::opened);
    QSignalSpy rendered(&client, &PdfRenderClient::rendered);
    QSignalSpy failed(&client, &PdfRenderClient::failed);
    client.open(path("three.pdf"));
    QVERIFY(opened.wait(10000));
    // The first argument of opened is the page count.
    QCOMPARE(opened.first().first().toInt(), 3);

    // Asked in a row: answered in order, one at a time; a repeated request is not rendered twice.
    client.render(0, 800);
    client.render(2, 800);
    // This repeats the line above, so four requests must give exactly three images.
    client.render(2, 800);
    client.render(1, 400);
    QTRY_COMPARE_WITH_TIMEOUT(rendered.size(), 3, 10000);
    QVERIFY(failed.isEmpty());
    const int pages[] = {0, 2, 1};
    const int widths[] = {800, 800, 400};
    for (int i = 0; i < 3; ++i) {
        const QImage image = rendered.at(i).at(2).value<QImage>();
        QCOMPARE(rendered.at(i).at(0).toInt(), pages[i]);
        QCOMPARE(image.width(), widths[i]);
        // A4: height over width is 297 / 210.
        QVERIFY2(qAbs(image.height() - widths[i] * 297 / 210) <= 1,
                 qPrintable(QString::number(image.height())));
        // The band near the top carries the page's own colour, so a wrong page shows up as a wrong
        // colour. The bottom must stay white.
        QCOMPARE(pixel(image, 0.5, 0.1).rgb(), TestPdfs::pageColour(pages[i]).rgb());
        QCOMPARE(pixel(image, 0.5, 0.9).rgb(), QColor(Qt::white).rgb());
    }

    // The pid is taken before close(), which stops the helper; the loop then waits until it is
    // reaped.
    const qint64 pid = client.helperPid();
    QVERIFY(pid > 0);
    client.close();
    QVERIFY(!client.isRunning());
    QTRY_VERIFY(helperGone(pid));
    // Closing on request must not be reported as a failure.
    QVERIFY(failed.isEmpty());
}

void TestPdfRender::hostileFilesEndInAFailure_data()
{
    using Make = MakeFile;
    QTest::addColumn<Make>("make");
    QTest::addColumn<PdfRenderClient::Failure>("expected");

    QTest::newRow("random bytes") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::randomBytes(65536, 7));
    }) << PdfRenderClient::Unreadable;
    QTest::newRow("random bytes behind a PDF header") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, "%PDF-1.7\n" + TestPdfs::randomBytes(65536, 8));
    }) << PdfRenderClient::Unreadable;
    QTest::newRow("truncated") << Make([](const QString &p) {
        return TestPdfs::writeTruncated(p, 3, 0.5);
    }) << PdfRenderClient::Unreadable;
    // A page this large is expected to be refused as unreadable rather than rendered.
    QTest::newRow("page 20000 pt square") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::squarePage(20000));
    }) << PdfRenderClient::Unreadable;
    QTest::newRow("10000 pages") << Make([](const QString &p) {
        return TestPdfs::writeDocument(p, 10000);
    }) << PdfRenderClient::Unreadable;
    QTest::newRow("encrypted") << Make([](const QString &p) {
        // A reader password cannot be supplied, so this row must end in Encrypted, not Unreadable.
        return TestPdfs::writeEncrypted(p, QStringLiteral("reader-secret"));
    }) << PdfRenderClient::Encrypted;
    QTest::newRow("fifo") << Make(TestPdfs::makeFifo) << PdfRenderClient::Unreadable;
    QTest::newRow("folder") << Make([](const QString &p) { return QDir().mkpath(p); })
                            << PdfRenderClient::Unreadable;
    // The maker writes nothing, so open() is given a path that does not exist.
    QTest::newRow("missing") << Make([](const QString &) { return true; })
                             << PdfRenderClient::Unreadable;
    // A zero-byte file and a document without pages give Empty, which is kept apart from
    // Unreadable.
    QTest::newRow("zero bytes") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, QByteArray());
    }) << PdfRenderClient::Empty;
    QTest::newRow("no pages") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::noPages());
    }) << PdfRenderClient::Empty;
}

// Each ends in its failure, the first page of a document that opened at all included, and
// leaves no helper behind.
void TestPdfRender::hostileFilesEndInAFailure()
{
    QFETCH(MakeFile, make);
    QFETCH(PdfRenderClient::Failure, expected);
    // The data tag names the file, so each row has its own file in the shared folder.
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QVERIFY(make(file));

    PdfRenderClient client;
    QSignalSpy failed(&client, &PdfRenderClient::failed);
    // The first page is asked for only once the document has opened, so a failure may come from
    // open() or from render().
    connect(&client, &PdfRenderClient::opened, &client, [&client] { client.render(0, 800); });
    client.open(file);
    // Read right after open(), which starts the helper. If no helper was started, the 0 this may
    // give still passes helperGone.
    const qint64 pid = client.helperPid();
    // Exactly one failure is expected, however the document breaks.
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 15000);
    QCOMPARE(failed.first().first().value<PdfRenderClient::Failure>(), expected);
    QVERIFY(!client.isRunning());
    QTRY_VERIFY(helperGone(pid));
}

void TestPdfRender::documentWithOnlyAnOwnerPasswordOpens()
{
    // An empty reader password leaves only an owner password, which must not stop the document
    // from opening.
    QVERIFY(TestPdfs::writeEncrypted(path("owner-only.pdf"), QString()));
    // Page index 1 is the second page, so the colour check below shows that a page other than the
    // first renders.
    const QImage image = renderOne(path("owner-only.pdf"), 1, 300);
    QVERIFY(!image.isNull());
    QCOMPARE(pixel(image, 0.5, 0.1).rgb(), TestPdfs::pageColour(1).rgb());
}

void TestPdfRender::helperRunsWithinLimits()
{
    PdfRenderClient client;
    QSignalSpy opened(&client, &PdfRenderClient::opened);
    client.open(path("three.pdf"));
    QVERIFY(opened.wait(10000));
    const QString limits =
        QString::fromLatin1(readFile(QStringLiteral("/proc/%1/limits").arg(client.helperPid())));
    for (const char *name : {"Max address space", "Max cpu time", "Max file size"}) {
        // The text after the limit's name up to the end of the line starts with the soft limit.
        // For example, "  10   10   seconds" simplifies to "10 10 seconds", which passes; a row
        // starting with "unlimited" fails.
        const QString row = limits.section(QLatin1String(name), 1, 1).section('\n', 0, 0);
        QVERIFY2(!row.isEmpty() && !row.simplified().startsWith(QLatin1String("unlimited")),
                 qPrintable(name + QStringLiteral(":") + row));
    }
}

void TestPdfRender::helperThatHangsOrLiesIsKilled_data()
{
    // Each row is a shell script that stands in place of the helper and speaks, or misspeaks, its
    // line protocol.
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("never answers") << QByteArray("exec sleep 60\n");
    QTest::newRow("hangs on a page") << QByteArray("echo open 3; read l; exec sleep 60\n");
    QTest::newRow("too many pages") << QByteArray("echo open 999999; exec sleep 60\n");
    QTest::newRow("image beyond the limit")
        << QByteArray("echo open 3; read l; echo image 0 800 99999999; exec sleep 60\n");
    QTest::newRow("image of another page")
        << QByteArray("echo open 3; read l; echo image 2 800 10; exec sleep 60\n");
    // The script sends one endless line that never ends in a line feed.
    QTest::newRow("endless line") << QByteArray("exec tr '\\0' x < /dev/zero\n");
    // The script announces an image, sends 100 bytes of it and exits.
    QTest::newRow("ends in the middle of an image")
        << QByteArray("echo open 3; read l; echo image 0 800 10; head -c 100 /dev/zero\n");
}

// Whatever the helper does, the panel ends it within its deadline and reports the document
// unreadable.
void TestPdfRender::helperThatHangsOrLiesIsKilled()
{
    QFETCH(QByteArray, script);
    const QString program = path(QStringLiteral("fake-helper-%1.sh").arg(QTest::currentDataTag()));
    QVERIFY(TestPdfs::writeBytes(program, "#!/bin/sh\n" + script));
    // Read and execute for the owner only, which is enough for the client to start it.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    qputenv("TAVRIO_PDF_HELPER", program.toLocal8Bit());

    PdfRenderClient client;
    // Deadlines of 1500 and 500 ms keep the kill well within the 10 s wait below.
    client.setDeadlines(1500, 500);
    QSignalSpy failed(&client, &PdfRenderClient::failed);
    connect(&client, &PdfRenderClient::opened, &client, [&client] { client.render(0, 800); });
    client.open(path("three.pdf"));
    const qint64 pid = client.helperPid();
    QVERIFY(failed.wait(10000));
    // The real helper is set back before the checks, since a failing QCOMPARE returns at once and
    // would leave the fake in place for later tests.
    qputenv("TAVRIO_PDF_HELPER", TAVRIO_BINARY_DIR "/bin/tavrio-pdf");
    QCOMPARE(failed.first().first().value<PdfRenderClient::Failure>(), PdfRenderClient::Unreadable);
    QVERIFY(!client.isRunning());
    QTRY_VERIFY(helperGone(pid));
}

void TestPdfRender::veryTallPageIsRenderedWithinThePixelLimit()
{
    // A 20 × 14000 pt page is 700 times as tall as it is wide. At 800 px wide it would be 800 ×
    // 560000 pixels, so the checks ask only that the image stay within kMaxPixels and keep the
    // 700:1 shape to within 10.
    QVERIFY(TestPdfs::writeDocument(path("tall.pdf"), 1,
                                    QPageSize(QSizeF(20, 14000), QPageSize::Point)));
    const QImage image = renderOne(path("tall.pdf"), 0, 800);
    QVERIFY(!image.isNull());
    QVERIFY(qint64(image.width()) * image.height() <= PdfProtocol::kMaxPixels);
    QVERIFY(qAbs(double(image.height()) / image.width() - 700.0) < 10.0);
}

// A panel installed without its helper reports the document, and does not wait.
void TestPdfRender::missingHelperFailsTheDocument()
{
    // A path in the temporary folder that is never created.
    qputenv("TAVRIO_PDF_HELPER", path("no-such-helper").toLocal8Bit());
    PdfRenderClient client;
    QSignalSpy failed(&client, &PdfRenderClient::failed);
    client.open(path("three.pdf"));
    QVERIFY(failed.wait(10000));
    // Set back before the checks, for the same reason as in helperThatHangsOrLiesIsKilled.
    qputenv("TAVRIO_PDF_HELPER", TAVRIO_BINARY_DIR "/bin/tavrio-pdf");
    QCOMPARE(failed.first().first().value<PdfRenderClient::Failure>(), PdfRenderClient::Unreadable);
    // No helper was started, so there is no pid to wait on.
    QVERIFY(!client.isRunning());
}

QTEST_MAIN(TestPdfRender)
#include "tst_pdf_render.moc"
