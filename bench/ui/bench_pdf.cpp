// The document viewer's figures on the whole panel (offscreen, software renderer), with a
// 100-page A4 manual made here:
//   bench_pdf [runs]              first page, page turn (rendered ahead and not), memory
//   bench_pdf --shot FILE.png     also saves the viewer showing a page (run under Xvfb)
// Each figure is the median of `runs` (default 11).
#include "panelfixture.h"
#include "pdfview.h"
#include "qmlsignal.h"
#include "testpdfs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// A field of /proc/PID/status in KiB ("VmRSS", "VmHWM"), 0 when it cannot be read.
qint64 statusKiB(qint64 pid, const char *field)
{
    QFile file(pid ? QStringLiteral("/proc/%1/status").arg(pid)
                   : QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double mib(qint64 kib)
{
    return kib / 1024.0;
}

// Waits until the page asked for is drawn and a frame with it has been shown; the time since
// `clock` started, in ms, or -1. Waits in an event loop: a polling wait (QTest::qWaitFor) sleeps
// between rounds of events and would add its sleeps to every chunk of the page read from the
// helper.
double untilShown(PanelFixture &panel, PdfView *view, const QElapsedTimer &clock)
{
    QSignalSpy shown(view, &PdfView::pageShownChanged);
    while (!view->pageShown()) {
        if (!shown.wait(20000))
            return -1;
    }
    QSignalSpy swapped(panel.window(), &QQuickWindow::frameSwapped);
    panel.window()->update();
    if (!swapped.wait(5000))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// Waits until the helper has nothing left to render (the neighbours are there).
bool settle(PdfView *view)
{
    QSignalSpy rendered(&view->client(), &PdfRenderClient::rendered);
    while (view->client().isBusy()) {
        if (!rendered.wait(20000))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int shotAt = args.indexOf(QStringLiteral("--shot"));
    const QString shot = shotAt > 0 ? args.value(shotAt + 1) : QString();
    int runs = 11;
    for (int i = 1; i < args.size(); ++i) {
        if (i != shotAt && i != shotAt + 1 && args.at(i).toInt() > 0)
            runs = args.at(i).toInt();
    }
    if (qEnvironmentVariableIsEmpty("TAVRIO_PDF_HELPER"))
        qputenv("TAVRIO_PDF_HELPER", TAVRIO_BINARY_DIR "/bin/tavrio-pdf");

    QTemporaryDir dir;
    const QString manual = dir.filePath(QStringLiteral("manual.pdf"));
    if (!TestPdfs::writeDocument(manual, 100)) {
        std::fprintf(stderr, "cannot write the manual\n");
        return 1;
    }
    PanelFixture panel;
    if (!panel.start()) {
        std::fprintf(stderr, "the panel did not start\n");
        return 1;
    }
    const QString usbPage =
        QStringLiteral("qrc:/VevOdara_new/Design/Application/FilePage/UsbView.qml");

    QList<double> firstPage, turnAhead, turnCold;
    qint64 panelBefore = 0, panelWarm = 0, panelOpen = 0, panelAfter = 0, helperPeak = 0;
    for (int run = 0; run < runs; ++run) {
        panel.showPage(usbPage);
        QTest::qWait(200);
        if (run == 0)
            panelBefore = statusKiB(0, "VmRSS");

        QElapsedTimer clock;
        clock.start();
        emit QmlSignal::get_instance()->update_open_pdf(manual);
        PdfView *view = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (view = qobject_cast<PdfView *>(panel.item("pdfView"))); }, 5000))
            return 1;
        firstPage << untilShown(panel, view, clock);

        // A turn to a page rendered ahead while the operator read the first.
        if (!settle(view))
            return 1;
        clock.restart();
        view->nextPage();
        turnAhead << untilShown(panel, view, clock);

        // A jump to a page not rendered yet: the helper's time for one page.
        if (!settle(view))
            return 1;
        clock.restart();
        view->setPage(50 + run);
        turnCold << untilShown(panel, view, clock);
        settle(view);

        helperPeak = qMax(helperPeak, statusKiB(view->client().helperPid(), "VmHWM"));
        panelOpen = qMax(panelOpen, statusKiB(0, "VmRSS"));
        if (run == 0 && !shot.isEmpty()) {
            view->setPage(0);
            untilShown(panel, view, clock);
            QTest::qWait(300);
            QImage image = panel.window()->grabWindow();
            if (image.isNull())
                image = panel.window()->screen()->grabWindow(panel.window()->winId()).toImage();
            std::printf("%s %s\n", image.save(shot) ? "wrote" : "FAILED to write",
                        qPrintable(shot));
        }
        panel.showPage(usbPage);
        QTest::qWait(200);
        panelAfter = statusKiB(0, "VmRSS");
        if (run == 0)
            panelWarm = panelAfter;
    }

    std::printf("document viewer, 100-page A4 manual at 800 x 480, medians of %d\n", runs);
    std::printf("first page shown           %8.1f ms   (bar 500 ms)\n", median(firstPage));
    std::printf("page turn, rendered ahead  %8.1f ms   (bar 150 ms)\n", median(turnAhead));
    std::printf("page turn, not rendered    %8.1f ms\n", median(turnCold));
    std::printf("helper peak memory (HWM)   %8.1f MiB  (bar 80 MiB)\n", mib(helperPeak));
    // The first document also loads the viewer's screens and the stick page for good.
    std::printf("panel RSS: before the first document %.1f MiB, after it %.1f MiB, highest while "
                "a document is open %.1f MiB, after the last %.1f MiB\n",
                mib(panelBefore), mib(panelWarm), mib(panelOpen), mib(panelAfter));
    return 0;
}
