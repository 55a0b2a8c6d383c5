// The panel started exactly as its own main() starts it, with two measuring hooks:
//   --first-frame      print "first-frame" once a frame showing the work screen, wallpaper
//                      included, is on the screen
//   --build-times N    then build the work frame, the application frame and every page of the
//                      application menu's folder N times each and print the median time of
//                      one show_qml call of each, in milliseconds (on the largest data the
//                      pages meet: 30 days of records, a stick of 500 files)
//   --phases           print how long each start-up step took, then end at the first frame
#include "acppmain.h"
#include "baseparameter.h"
#include "board.h"
#include "fontwarmup.h"
#include "paths.h"
#include "printlog.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root || root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The work screen is on the screen with its wallpaper decoded, not a frame before.
bool workScreenComplete(QQuickItem *root)
{
    QQuickItem *background = findItem(root, QStringLiteral("frameBackground"));
    return findItem(root, QStringLiteral("workDestTemp")) && background &&
           background->property("status").toInt() == 1 /* Image.Ready */;
}

// The largest data the pages meet: a record for each of the 30 days the record file keeps, and
// a stick with 500 files and a few folders.
void fillPageData()
{
    QFile records(Paths::configDir() +
                  QStringLiteral("TechLibrary/Production/ProductionCount.ini"));
    QDir().mkpath(QFileInfo(records).path());
    if (records.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Thirty days of one month, as the file keeps them: section "2026", keys "MM\dd".
        QString text = QStringLiteral("[2026]\n");
        for (int day = 1; day <= 30; ++day)
            text += QStringLiteral("01\\%1=%2\n").arg(day, 2, 10, QLatin1Char('0')).arg(100 + day);
        records.write(text.toUtf8());
    }
    const QString stick = Board::instance().path(QStringLiteral("/mnt/disk")) + QLatin1Char('/');
    for (const char *folder : {"Language", "Photos", "Manuals"})
        QDir().mkpath(stick + QLatin1String(folder));
    const char *extensions[] = {"pdf", "jpg", "png", "yzt", "txt"};
    for (int i = 0; i < 500; ++i) {
        QFile file(stick + QStringLiteral("file%1.%2")
                               .arg(i, 3, 10, QLatin1Char('0'))
                               .arg(QLatin1String(extensions[i % 5])));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

// Times one show_qml of url in the window's page area; the page it replaces is torn down
// before the clock starts.
double timeShow(QQuickWindow *window, const QString &url)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QQmlExpression show(qmlContext(window), window,
                        QStringLiteral("show_qml(\"%1\", m_root)").arg(url));
    QElapsedTimer clock;
    clock.start();
    show.evaluate();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (show.hasError())
        std::fprintf(stderr, "%s\n", qPrintable(show.error().toString()));
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    FontWarmUp fontConfiguration(FontWarmUp::Configuration);
    QApplication app(argc, argv);
    const double applicationMs = sinceStart.nsecsElapsed() / 1e6;
    PrintLog::install_message_handler();
    QTranslator translator;
    fontConfiguration.wait();
    Startup::prepareApplication(app, translator);
    const QStringList args = app.arguments();
    const int buildRuns =
        args.contains(QStringLiteral("--build-times"))
            ? args.value(args.indexOf(QStringLiteral("--build-times")) + 1).toInt()
            : 0;

    if (buildRuns > 0)
        fillPageData();

    const bool phases = args.contains(QStringLiteral("--phases"));
    // A step's end, now or at the time given.
    auto phase = [&](const char *name, double ms = -1) {
        if (phases)
            std::printf("phase %-10s %7.1f ms\n", name,
                        ms >= 0 ? ms : sinceStart.nsecsElapsed() / 1e6);
    };
    phase("app", applicationMs);
    phase("toolkit");
    // The steps of ACppMain::init_all, one by one.
    ACppMain cppMain;
    cppMain._create_keyring_obj();
    cppMain.create_all_obj();
    phase("modules");
    cppMain._start_thread();
    phase("init");
    cppMain._init_window();
    FontWarmUp fontDatabase(FontWarmUp::Database);
    phase("window");
    auto *window = qobject_cast<QQuickWindow *>(cppMain._engine->rootObjects().value(0));
    if (!window)
        return 1;

    if (phases) {
        // When the work screen's page exists, and each frame that did not yet show it.
        if (QQuickItem *pages = findItem(window->contentItem(), QStringLiteral("m_root")))
            QObject::connect(pages, &QQuickItem::childrenChanged, &app, [&] { phase("page"); });
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &app, [&] { phase("sync"); });
    }
    bool reported = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!reported && phases)
            phase("swapped");
        if (reported || !workScreenComplete(window->contentItem()))
            return;
        reported = true;
        phase("frame");
        std::printf("first-frame\n");
        std::fflush(stdout);
        if (buildRuns <= 0) {
            if (phases)
                QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return;
        }
        QTimer::singleShot(0, &app, [&] {
            QVector<double> work, application;
            for (int i = 0; i < buildRuns; ++i) {
                work << timeShow(window, QStringLiteral("qrc:/VevOdara_new/VevOdaraDesigner.qml"));
                application << timeShow(
                    window, QStringLiteral("qrc:/VevOdara_new/Design/ApplicationDesigner.qml"));
            }
            std::printf("build-work-ms %.2f\nbuild-application-ms %.2f\n", median(work),
                        median(application));
            // The pages the menu opens, as they are added to the program.
            const QString folder = QStringLiteral(":/VevOdara_new/Design/Application/");
            QStringList pages;
            QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (!path.endsWith(QLatin1String("/Application.qml")))
                    pages << path.mid(folder.size());
            }
            pages.sort();
            for (const QString &page : pages) {
                QVector<double> times;
                for (int i = 0; i < buildRuns; ++i) {
                    times << timeShow(window, QStringLiteral("qrc") + folder + page);
                    QCoreApplication::processEvents();
                }
                std::printf("build-page-%s-ms %.2f\n", qPrintable(page), median(times));
            }
            std::fflush(stdout);
            app.quit();
        });
    });
    const int code = app.exec();
    GlobalPara::get_instance()->save();
    return code;
}
