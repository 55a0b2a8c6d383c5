// The document viewer on the real window and modules, with the real helper, on documents the
// test makes and puts on the board's stick.

#include "board.h"
#include "paneltest.h"
#include "pdfview.h"
#include "testfiles.h"
#include "testpdfs.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QtTest>

#include <functional>
#include <unistd.h>

using MakeFile = std::function<bool(const QString &)>;
Q_DECLARE_METATYPE(MakeFile)

namespace {
const QString kUsbPage = "qrc:/VevOdara_new/Design/Application/FilePage/UsbView.qml";

// The document helpers this process has started and not yet reaped.
QStringList runningHelpers()
{
    QStringList found;
    const QString self = QString::number(getpid());
    QDirIterator proc("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        const QString dir = proc.next();
        const QByteArray stat = readFile(dir + "/stat");
        // "pid (name) state ppid ...": the name may hold blanks, the part after it does not.
        const QList<QByteArray> rest = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(1) == self.toLatin1() &&
            readFile(dir + "/cmdline").contains("tavrio-pdf"))
            found << dir;
    }
    return found;
}
} // namespace

class TestPdfViewer : public PanelTest
{
    Q_OBJECT
protected:
    void beforeStart() override;
    void beforeCase() override;

private slots:
    void stickPageOpensTheDocument();
    void keysAndSwipesTurnPages();
    void zoomAndDragStayInsideThePage();
    void leavingEndsTheHelper();
    void instructionsOpenTheShippedManual();
    void unshowableFilesEndInAMessage_data();
    void unshowableFilesEndInAMessage();

private:
    QString stick(const QString &name = QString()) const
    {
        return Board::instance().path("/mnt/disk") + '/' + name;
    }
    PdfView *view() const { return qobject_cast<PdfView *>(panel->item("pdfView")); }
    QString pageNumber() const { return panel->text("pdfPageNumber"); }
    bool openManual();
    void swipe(int dx, int dy = 0);
};

void TestPdfViewer::beforeStart()
{
    qputenv("TAVRIO_PDF_HELPER", TAVRIO_BINARY_DIR "/bin/tavrio-pdf");
}

void TestPdfViewer::beforeCase()
{
    QDir(stick()).removeRecursively();
    QDir().mkpath(stick());
    QVERIFY(TestPdfs::writeDocument(stick("manual.PDF"), 3));
}

// Opens manual.PDF as an operator does, and waits for its first page.
bool TestPdfViewer::openManual()
{
    panel->showPage(kUsbPage);
    if (!QTest::qWaitFor([this] { return panel->exists("udiskRow_manual.PDF"); }, 5000) ||
        !panel->click("udiskRow_manual.PDF"))
        return false;
    return QTest::qWaitFor([this] { return view() && view()->pageShown(); }, 10000);
}

void TestPdfViewer::swipe(int dx, int dy)
{
    QQuickItem *flick = panel->item("pdfFlick");
    QVERIFY(flick);
    const QPoint from =
        flick->mapToScene(QPointF(flick->width() / 2, flick->height() / 2)).toPoint() -
        QPoint(dx / 2, dy / 2);
    QQuickWindow *window = panel->window();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + QPoint(dx * step / 10, dy * step / 10), 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, dy), 10);
}

void TestPdfViewer::stickPageOpensTheDocument()
{
    QVERIFY(openManual());
    QVERIFY(panel->exists("pdfViewer"));
    QCOMPARE(view()->source(), stick("manual.PDF"));
    QCOMPARE(view()->page(), 0);
    QCOMPARE(pageNumber(), QString("1 / 3"));
    // Fitted to the width: an A4 page is taller than the screen.
    QCOMPARE(view()->width(), panel->item("pdfFlick")->width());
    QVERIFY(qAbs(view()->pageAspect() - 297.0 / 210.0) < 0.01);
}

void TestPdfViewer::keysAndSwipesTurnPages()
{
    QVERIFY(openManual());
    // Each step: what the operator does, and the page shown after it.
    const QList<QPair<std::function<void()>, QString>> steps = {
        {[this] { panel->click("pdfNext"); }, "2 / 3"},
        {[this] { panel->click("pdfNext"); }, "3 / 3"},
        {[this] { panel->click("pdfNext"); }, "3 / 3"}, // the last page stays
        {[this] { panel->click("pdfPrevious"); }, "2 / 3"},
        {[this] { swipe(300); }, "1 / 3"},       // to the right: back
        {[this] { swipe(300); }, "1 / 3"},       // the first page stays
        {[this] { swipe(-300); }, "2 / 3"},      // to the left: on
        {[this] { swipe(-40); }, "2 / 3"},       // too short to be a swipe
        {[this] { swipe(-100, 250); }, "2 / 3"}, // mostly down: scrolls the page
    };
    for (int i = 0; i < steps.size(); ++i) {
        steps.at(i).first();
        QTRY_COMPARE_WITH_TIMEOUT(pageNumber(), steps.at(i).second, 3000);
        QTRY_VERIFY2_WITH_TIMEOUT(view()->pageShown(), qPrintable(QString::number(i)), 5000);
    }
}

void TestPdfViewer::zoomAndDragStayInsideThePage()
{
    QVERIFY(openManual());
    QQuickItem *flick = panel->item("pdfFlick");
    QCOMPARE(panel->item("pdfZoom")->property("btn_text").toString(), QString("放大"));
    QVERIFY(panel->click("pdfZoom"));
    QTRY_COMPARE(view()->width(), 2 * flick->width());
    QTRY_VERIFY_WITH_TIMEOUT(view()->pageShown(), 5000);
    QCOMPARE(panel->item("pdfZoom")->property("btn_text").toString(), QString("适应宽度"));

    // Drags far beyond each edge, each as a run of strokes across the screen: the page is moved,
    // never past its edges, and not turned.
    const QList<QPoint> strokes = {{-350, 0}, {0, -350}, {350, 0}, {0, 350}, {-300, -300}};
    for (const QPoint &stroke : strokes) {
        for (int i = 0; i < 8; ++i)
            swipe(stroke.x(), stroke.y());
        QTRY_VERIFY(!flick->property("moving").toBool());
        const qreal x = flick->property("contentX").toReal();
        const qreal y = flick->property("contentY").toReal();
        QVERIFY2(x >= 0 && x <= view()->width() - flick->width() + 0.5,
                 qPrintable(QString::number(x)));
        QVERIFY2(y >= 0 && y <= view()->height() - flick->height() + 0.5,
                 qPrintable(QString::number(y)));
        QCOMPARE(pageNumber(), QString("1 / 3"));
    }
    // The last strokes went to the far corner: the page really moved there.
    QCOMPARE(flick->property("contentX").toReal(), view()->width() - flick->width());
    QCOMPARE(flick->property("contentY").toReal(), view()->height() - flick->height());

    QVERIFY(panel->click("pdfZoom"));
    QTRY_COMPARE(view()->width(), flick->width());
    QTRY_VERIFY_WITH_TIMEOUT(view()->pageShown(), 5000);
    QCOMPARE(flick->property("contentX").toReal(), 0.0);
}

void TestPdfViewer::leavingEndsTheHelper()
{
    QVERIFY(openManual());
    QCOMPARE(runningHelpers().size(), 1);
    QVERIFY(panel->click("pdfClose"));
    QTRY_VERIFY(panel->exists("usbPage"));
    QTRY_VERIFY(runningHelpers().isEmpty());

    // Any other way off the page (here the work screen replacing it) ends it as well.
    QVERIFY(openManual());
    panel->showWorkScreen();
    QTRY_VERIFY(!panel->exists("pdfViewer"));
    QTRY_VERIFY(runningHelpers().isEmpty());
}

void TestPdfViewer::instructionsOpenTheShippedManual()
{
    const QString page = "qrc:/VevOdara_new/Design/Application/InstructionPage/InstructionPage.qml";
    const QString folder = panel->home().configDir() + "Manual/";
    QDir(folder).removeRecursively();
    // Without a manual the row does nothing.
    panel->showPage(page);
    QTRY_VERIFY(panel->exists("instructionArticle"));
    QVERIFY(panel->click("instructionArticle"));
    QVERIFY(panel->waitGestureDone("instructionArticle"));
    QVERIFY(!panel->exists("pdfViewer"));

    QDir().mkpath(folder);
    QVERIFY(TestPdfs::writeDocument(folder + "guide.pdf", 2));
    QVERIFY(panel->click("instructionArticle"));
    QTRY_VERIFY_WITH_TIMEOUT(view() && view()->pageShown(), 10000);
    QCOMPARE(pageNumber(), QString("1 / 2"));
    QVERIFY(panel->click("pdfClose"));
    QTRY_VERIFY(panel->exists("instructionPage"));
    QDir(folder).removeRecursively();
}

void TestPdfViewer::unshowableFilesEndInAMessage_data()
{
    using Make = MakeFile;
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("message");
    const QString unreadable = "无法打开此文件";
    QTest::newRow("random bytes") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::randomBytes(65536, 3));
    }) << unreadable;
    QTest::newRow("truncated") << Make([](const QString &p) {
        return TestPdfs::writeTruncated(p, 3, 0.5);
    }) << unreadable;
    QTest::newRow("page 20000 pt square") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::squarePage(20000));
    }) << unreadable;
    QTest::newRow("10000 pages") << Make([](const QString &p) {
        return TestPdfs::writeDocument(p, 10000);
    }) << unreadable;
    QTest::newRow("fifo") << Make(TestPdfs::makeFifo) << unreadable;
    QTest::newRow("encrypted") << Make([](const QString &p) {
        return TestPdfs::writeEncrypted(p, "reader-secret");
    }) << QString("文件已加密,无法打开");
    QTest::newRow("zero bytes") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, QByteArray());
    }) << QString("文件为空,没有可显示的页面");
    QTest::newRow("no pages") << Make([](const QString &p) {
        return TestPdfs::writeBytes(p, TestPdfs::noPages());
    }) << QString("文件为空,没有可显示的页面");
}

// Each goes back to the stick page with its message; the panel answers and no helper is left.
void TestPdfViewer::unshowableFilesEndInAMessage()
{
    QFETCH(MakeFile, make);
    QFETCH(QString, message);
    const QString file = stick("bad.pdf");
    QVERIFY(make(file));
    panel->showPage(kUsbPage);
    QTRY_VERIFY(panel->exists("usbPage"));

    // The stick page lists regular files only; a FIFO is named as the page would name it.
    if (QFileInfo(file).isFile()) {
        QTRY_VERIFY(panel->exists("udiskRow_bad.pdf"));
        QVERIFY(panel->click("udiskRow_bad.pdf"));
    } else {
        panel->evaluate(QString("cpp_tool.send_cmd('tavrio', 'Qml##openPDF##%1')").arg(file));
    }
    QTRY_VERIFY_WITH_TIMEOUT(panel->exists("showMessageBox"), 15000);
    QCOMPARE(panel->item("showMessageBox")->property("message").toString(), message);
    QVERIFY(panel->exists("usbPage"));
    QVERIFY(!panel->exists("pdfViewer"));
    QTRY_VERIFY(runningHelpers().isEmpty());

    // Still answering: the box closes, and a good document opens after the bad one.
    QVERIFY(panel->click("boxConfirm"));
    QTRY_VERIFY(!panel->exists("showMessageBox"));
    QVERIFY(openManual());
    QCOMPARE(pageNumber(), QString("1 / 3"));
}

QTEST_MAIN(TestPdfViewer)
#include "tst_pdf_viewer.moc"
