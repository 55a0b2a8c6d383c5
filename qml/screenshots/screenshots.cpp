// Renders the panel's screens to PNG files: the real program (modules, window, translation and
// font) is started, each scene is set up by a short script run in the window's own context, and
// the window is grabbed.
//
//   tavrio-screenshots OUTDIR
//
// Needs a display that can be grabbed (scripts/screenshots runs it under Xvfb).

#include "acppmain.h"
#include "appresources.h"
#include "baseparameter.h"
#include "cyclehistory.h"
#include "messageboxes.h"
#include "paths.h"
#include "qmltool.h"
#include "scenes.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// A page that does not load fails the run; other messages pass through.
int g_loadFailures = 0;
QtMessageHandler g_previousHandler = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("cannot load")) ||
        message.contains(QLatin1String("cannot create")) ||
        message.contains(QLatin1String("cannot open page")))
        ++g_loadFailures;
    g_previousHandler(type, context, message);
}

QImage grab(QQuickWindow *window)
{
    QImage image = window->grabWindow();
    if (image.isNull() && window->screen())
        image = window->screen()->grabWindow(window->winId()).toImage();
    return image;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // destroy() of QML objects is deferred to the event loop, which this is not
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// True while an image of the window is still being decoded (asynchronous images).
bool imagesLoading(QQuickItem *item)
{
    // Image.Loading of the image types' status enumeration.
    constexpr int kLoading = 2;
    const QVariant status = item->property("status");
    if (item->inherits("QQuickImageBase") && status.toInt() == kLoading)
        return true;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (imagesLoading(child))
            return true;
    }
    return false;
}

bool run(QQmlApplicationEngine &engine, const QString &outDir)
{
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window) {
        std::fprintf(stderr, "screenshots: no window\n");
        return false;
    }
    QQmlContext *context = qmlContext(window);
    bool ok = true;
    auto evaluate = [&](const QString &script) {
        QQmlExpression expression(context, window, script);
        expression.evaluate();
        if (expression.hasError()) {
            std::fprintf(stderr, "screenshots: %s\n", qPrintable(expression.error().toString()));
            ok = false;
        }
    };
    auto save = [&](const QString &file) {
        QElapsedTimer waited;
        waited.start();
        while (imagesLoading(window->contentItem()) && waited.elapsed() < 5000)
            settle(20);
        const QImage image = grab(window);
        const QString path = QDir(outDir).filePath(file);
        if (image.isNull() || !image.save(path)) {
            std::fprintf(stderr, "screenshots: cannot grab %s\n", qPrintable(file));
            ok = false;
            return;
        }
        std::printf("%s\n", qPrintable(path));
    };

    settle(800); // start sequence and first page
    for (const Scene &scene : kScenes) {
        evaluate(QString::fromUtf8(kReset));
        settle(100);
        evaluate(QString::fromUtf8(scene.script));
        settle(500);
        save(QString::fromLatin1(scene.file));
    }

    // Every full page of the screens, as it opens; the parts of the two frames show in the
    // frames' scenes above.
    const QStringList pages = designPages();
    for (const QString &path : pages) {
        QString rel = path.mid(QStringLiteral(":/VevOdara_new/Design/").size());
        rel.chop(4);
        evaluate(QString::fromUtf8(kReset));
        settle(100);
        evaluate(QStringLiteral("show_qml('qrc%1', m_root)").arg(path));
        settle(500);
        // A component of a page (a key, a bar) is no page: shown alone it leaves a black window.
        if (!coversWindow(window, QStringLiteral("m_root"))) {
            std::printf("skipped %s: not a page\n", qPrintable(rel));
            continue;
        }
        save(QStringLiteral("page_%1.png").arg(rel.replace('/', '_')));
    }

    // The framework's box over the work screen, drawn once the window has had time to show it.
    evaluate(QString::fromUtf8(kReset) + "show_qml(workFrameUrl, m_root)");
    MessageBoxes::BoxRequest box;
    box.kind = MessageBoxes::QuestionBox;
    box.title = QObject::tr("恢复出厂设置");
    box.info = QObject::tr("请确认是否清空统计数据？");
    box.titled = true;
    MessageBoxes::get_instance()->raise(box);
    settle(600);
    save(QStringLiteral("modal_question.png"));
    QmlTool::get_instance()->answer_modal_box(0);
    return ok;
}

} // namespace

// A month of pressing in the panel's history, the same at every run, for the statistics and
// history scenes.
void fillSampleHistory()
{
    CycleHistory *history = CycleHistory::get_instance();
    const QDateTime today(QDate::currentDate(), QTime(8, 0));
    history->post([today](HistoryStore &s) {
        if (s.count() > 0)
            return;
        const QStringList materials = {"DTF",   "T-Shirt", "HTV",    "Mug",     "Cap",
                                       "Slate", "Tote",    "Puzzle", "Cushion", "Mouse pad"};
        const QStringList users = {"Guest", "王芳", "Anna"};
        s.batch([&] {
            int n = 0;
            for (int day = 29; day >= 0; --day) {
                const int pieces = (day * 7) % 13 + (day % 6 == 0 ? 0 : 4);
                for (int i = 0; i < pieces; ++i, ++n) {
                    CycleRecord r;
                    r.uid = QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QChar('0'));
                    r.startedMs = today.addDays(-day).addSecs(i * 300).toMSecsSinceEpoch();
                    r.user = users.at((n / 3) % users.size());
                    r.material = materials.at((n * n) % 17 % materials.size());
                    r.materialSlot = n % 8;
                    r.setTemperature = 150 + n % 4 * 10;
                    r.temperatureUnit = "C";
                    r.startTemperature = r.setTemperature - 0.5;
                    r.setSeconds = 15;
                    r.pressure = 30;
                    s.begin(r);
                    r.endedMs = r.startedMs + 15000;
                    r.endTemperature = r.setTemperature - 1;
                    r.pressedSeconds = n % 11 == 5 ? 7.4 : 15.1;
                    r.result = n % 11 == 5 ? QString(CycleResult::kOperatorStop)
                                           : QString(CycleResult::kCompleted);
                    r.counter = n + 1;
                    s.finish(r);
                }
            }
        });
    });
    history->sync();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    g_previousHandler = qInstallMessageHandler(watchMessages);
    QTranslator translator;
    Startup::prepareApplication(app, translator);

    bool ok = false;
    {
        ACppMain cppMain;
        cppMain.init_all();
        fillSampleHistory();
        // The application object keeps its engine to itself; reach it through the window.
        QQmlApplicationEngine *engine = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(w)) {
                if ((engine = qobject_cast<QQmlApplicationEngine *>(qmlEngine(quick))))
                    break;
            }
        }
        ok = engine && run(*engine, outDir);
    }
    if (g_loadFailures > 0)
        std::fprintf(stderr, "screenshots: %d page(s) did not load\n", g_loadFailures);
    return ok && g_loadFailures == 0 ? 0 : 1;
}
