// How the panel answers an operator who keeps tapping: the real window offscreen with the real
// modules on a temporary home and a scripted controller on a pseudo-terminal, driven by mouse
// events. A helper thread posts a stamp to the main thread every 2 ms; how long each waits is
// the main thread's stall at that moment. Per scenario: the longest stall, the longest own part
// of a stall (without the waits for a CPU) and the main thread's work in it, the 99th percentile
// and the time from the last tap to the action's effect (for the keys, the final value on the
// wire).
//   1. temperature +, 10 taps a second for 10 s, healthy controller;
//   2. time +, the same;
//   3. temperature + while the controller is silent, then it answers again: the time from then
//      (its first answer) to the final value on the wire;
//   4. a drag of the brightness slider: the time from the release to the last value on the
//      display and durable in global.ini;
//   5. the volume page's test button: the time to the mixer's reset after the announcement;
//   6. the clock set on the date and time page: the time from the confirm key to the box that
//      says it is set (the page it returns to is built on the way);
//   7. the parameter pack import from the stick (no screen offers it: the screens' command),
//      the time to its box, which the panel shows a second after the import by design;
//   8. the language pack from the stick on the USB page: the time from the key to the end the
//      panel asks for;
//   9. a tour of every page the application menu opens (page builds).
// Usage: bench_responsiveness [taps per scenario] (default 100); exits 1 when a final value did
// not reach the wire or an action did not take effect.
#include "board.h"
#include "panelfixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The main thread's time on a CPU and its time waiting for one so far, from the kernel's
// scheduler statistics ("run time, run-queue wait, time slices" in nanoseconds).
class SchedulerTimes
{
public:
    struct Times
    {
        qint64 ran = -1, waited = -1;
    };
    // Opened on the thread to watch.
    SchedulerTimes()
        : m_fd(::open(
              QByteArray("/proc/self/task/" + QByteArray::number(int(::gettid())) + "/schedstat")
                  .constData(),
              O_RDONLY | O_CLOEXEC))
    {}
    ~SchedulerTimes()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SchedulerTimes(const SchedulerTimes &) = delete;
    SchedulerTimes &operator=(const SchedulerTimes &) = delete;
    Times now() const
    {
        char text[96] = {};
        unsigned long long ran = 0, waited = 0;
        if (m_fd < 0 || ::pread(m_fd, text, sizeof text - 1, 0) <= 0 ||
            std::sscanf(text, "%llu %llu", &ran, &waited) != 2)
            return {};
        return {qint64(ran), qint64(waited)};
    }

private:
    int m_fd;
};

// Made on the main thread. Besides each stall it keeps the stall's own part, the stall less the
// time the main thread was ready but waited for a CPU and the time the monitor itself waited for
// one (on a busy machine other programs' doing), and of that the main thread's work on a CPU.
// The rest of the own part is time the main thread was blocked.
class StallMonitor : public QThread
{
public:
    explicit StallMonitor(QObject *onMainThread) : m_receiver(onMainThread) {}
    ~StallMonitor() override
    {
        m_stop = true;
        wait();
    }
    void reset() { m_stamps.clear(); }
    double longest() const { return highest(&Stamp::delay).delay; }
    // The stamp with the longest own part.
    double longestOwn() const { return highest(&Stamp::own).own; }
    double workOfLongestOwn() const { return highest(&Stamp::own).work; }
    double percentile99() const
    {
        if (m_stamps.isEmpty())
            return -1;
        QVector<double> sorted;
        for (const Stamp &s : m_stamps)
            sorted << s.delay;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min<int>(sorted.size() - 1, sorted.size() * 99 / 100));
    }

protected:
    void run() override
    {
        const SchedulerTimes self; // the monitor's own thread
        while (!m_stop) {
            const SchedulerTimes::Times before = m_sendersView.now();
            const qint64 selfBefore = self.now().waited;
            const qint64 sent = monotonicNs();
            QMetaObject::invokeMethod(
                m_receiver,
                [this, sent, before] {
                    Stamp stamp;
                    stamp.delay = (monotonicNs() - sent) / 1e6;
                    const SchedulerTimes::Times after = m_mainsView.now();
                    const bool known = before.waited >= 0 && after.waited >= 0;
                    stamp.own =
                        known ? std::max(0.0, stamp.delay - (after.waited - before.waited) / 1e6)
                              : stamp.delay;
                    stamp.work =
                        known ? std::min(stamp.own, (after.ran - before.ran) / 1e6) : stamp.delay;
                    m_stamps << stamp;
                },
                Qt::QueuedConnection);
            // A monitor that waited for a CPU between its clock and the post made the stamp late
            // itself: that part is not the panel's. (Queued after the stamp, so it follows it.)
            const qint64 selfAfter = self.now().waited;
            if (selfBefore >= 0 && selfAfter > selfBefore) {
                const double late = (selfAfter - selfBefore) / 1e6;
                QMetaObject::invokeMethod(
                    m_receiver,
                    [this, late] {
                        if (m_stamps.isEmpty())
                            return;
                        Stamp &last = m_stamps.last();
                        last.own = std::max(last.work, last.own - late);
                    },
                    Qt::QueuedConnection);
            }
            QThread::usleep(2000);
        }
    }

private:
    struct Stamp
    {
        double delay = -1, own = -1, work = -1;
    };
    Stamp highest(double Stamp::*field) const
    {
        if (m_stamps.isEmpty())
            return {};
        return *std::max_element(
            m_stamps.begin(), m_stamps.end(),
            [field](const Stamp &a, const Stamp &b) { return a.*field < b.*field; });
    }
    // Two views of the main thread's statistics, one read by each thread.
    const SchedulerTimes m_sendersView;
    const SchedulerTimes m_mainsView;

private:
    QObject *m_receiver;
    std::atomic<bool> m_stop{false};
    QVector<Stamp> m_stamps; // touched on the main thread only
};

// Runs the event loop until done() holds or ms milliseconds have passed; true when done. The
// thread sleeps between events as the panel's own loop does (processEvents with a time limit
// would poll without sleeping and make the main thread a busy one); a ticker wakes it to look.
bool spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer ticker;
    ticker.start(5);
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

void spin(int ms)
{
    spinUntil([] { return false; }, ms);
}

// A scenario whose final value never reached the wire, or whose taps changed nothing.
bool g_failed = false;

void report(const char *scenario, const StallMonitor &monitor, double effectMs = -2,
            const char *effect = "final value on the wire")
{
    if (effectMs == -1)
        g_failed = true;
    std::printf("%-44s longest stall %6.1f ms (own %5.1f, work %5.1f), 99th percentile %5.1f ms",
                scenario, monitor.longest(), monitor.longestOwn(), monitor.workOfLongestOwn(),
                monitor.percentile99());
    if (effectMs > -2)
        std::printf(", %s %7.0f ms", effect, effectMs);
    std::printf("\n");
    std::fflush(stdout);
}

// Milliseconds from `since` until done() holds; -1 when it did not within 10 s. A timer looks
// every 2 ms, so that it also sees what comes while a modal box runs its own event loop; `then`
// runs there 200 ms later (the operator reads the box and closes it).
double until(const std::function<bool()> &done, qint64 since,
             const std::function<void()> &then = {})
{
    qint64 at = -1;
    bool finished = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!done())
            return;
        at = monotonicNs();
        look.stop();
        if (!then) {
            finished = true;
            return;
        }
        QTimer::singleShot(200, &look, [&] {
            then();
            finished = true;
        });
    });
    look.start(2);
    spinUntil([&] { return finished; }, 10000);
    return at < 0 ? -1 : (at - since) / 1e6;
}

// Lets a page just shown finish building before the monitor starts counting.
void openPage(PanelFixture &panel, const QString &url)
{
    panel.showPage(url);
    spin(300);
}

// The board's journal from the moment this was made: the lines the panel's board actions wrote
// since.
class Journal
{
public:
    explicit Journal(PanelFixture &panel) : m_panel(panel), m_from(panel.home().journal().size()) {}
    QStringList lines() const
    {
        return m_panel.home().journal().mid(m_from).split(QLatin1Char('\n'));
    }

private:
    PanelFixture &m_panel;
    int m_from;
};

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool messageShown(PanelFixture &panel)
{
    return panel.exists(QStringLiteral("showMessageBox"));
}

void closeMessage(PanelFixture &panel)
{
    panel.click(QStringLiteral("boxConfirm"));
    spinUntil([&] { return !messageShown(panel); }, 5000);
}

// The framework's modal boxes, whose code waits for the answer in a nested event loop.
bool modalShown(PanelFixture &panel)
{
    return panel.exists(QStringLiteral("modalBoxAgree"));
}

// Taps key `taps` times, 100 ms apart; returns the monotonic time of the last tap.
qint64 tap(PanelFixture &panel, const QString &key, int taps)
{
    qint64 last = 0;
    for (int i = 0; i < taps; ++i) {
        QElapsedTimer gap;
        gap.start();
        last = monotonicNs(); // the moment of the tap: the click runs the handlers at once
        panel.click(key);
        spin(static_cast<int>(100 - gap.elapsed()));
    }
    return last;
}

// When each line the panel writes arrives at the controller (the latest arrival of each body).
class WireClock
{
public:
    explicit WireClock(ScriptedController &controller)
    {
        QObject::connect(&controller, &ScriptedController::written, &m_scope,
                         [this](const QString &body) { m_arrivals.insert(body, monotonicNs()); });
    }
    // Milliseconds from `since` to the arrival of body at or after it, waiting up to 20 s; -1
    // when it did not come.
    double after(const QString &body, qint64 since)
    {
        spinUntil([&] { return m_arrivals.value(body, -1) >= since; }, 20000);
        const qint64 at = m_arrivals.value(body, -1);
        return at >= since ? (at - since) / 1e6 : -1;
    }

private:
    QObject m_scope;
    QHash<QString, qint64> m_arrivals;
};

void keyScenario(PanelFixture &panel, StallMonitor &monitor, const char *name, const QString &key,
                 const QString &para, const QString &start, int reg, int scale, int taps)
{
    panel.reset();
    panel.setMaterial(para, start);
    if (para == QLatin1String("m_nDestTimer"))
        panel.setMaterial(QStringLiteral("m_nDestTimer1"), start); // the work screen shows this one
    panel.setPara(para, start);
    panel.showWorkScreen();
    panel.waitStatusReplies(2);
    WireClock wire(panel.controller());
    monitor.reset();
    const qint64 lastTap = tap(panel, key, taps);
    const QString body = QStringLiteral("$%1=%2").arg(reg).arg(
        QString::number(panel.para(para).toDouble() * scale, 'g', 6));
    if (panel.para(para) == start) {
        std::printf("%s: the taps changed nothing\n", name);
        g_failed = true;
        return;
    }
    report(name, monitor, wire.after(body, lastTap));
}

void silentScenario(PanelFixture &panel, StallMonitor &monitor, int taps)
{
    panel.reset();
    panel.setMaterial(QStringLiteral("m_nDestTemperature"), QStringLiteral("50"));
    panel.setPara(QStringLiteral("m_nDestTemperature"), QStringLiteral("50"));
    panel.showWorkScreen();
    panel.waitStatusReplies(2);
    panel.controller().setSilent(true);
    spin(2500); // the panel notices
    WireClock wire(panel.controller());
    monitor.reset();
    tap(panel, QStringLiteral("workTempPlus"), taps);
    const QString body = QStringLiteral("$100=%1").arg(
        QString::number(panel.para(QStringLiteral("m_nDestTemperature")).toDouble() * 10, 'g', 6));
    // From the moment it answers again: its first answer is a status line when the panel was
    // polling, or the acknowledgement of the line in flight when it was still resending it.
    const qint64 answersAgain = monotonicNs();
    panel.controller().setSilent(false);
    const double ms = wire.after(body, answersAgain);
    report("temperature + while silent, then it answers", monitor, ms);
}

const QString kSettings = QStringLiteral("qrc:/VevOdara_new/Design/Application/Setting/");

// Press on the knob, 40 moves of 10 px a frame apart (a finger's pace), release.
void brightnessScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    panel.setPara(QStringLiteral("m_nBright"), QStringLiteral("20"));
    openPage(panel, kSettings + QStringLiteral("brightSetting.qml"));
    QQuickItem *knob = panel.item(QStringLiteral("sliderKnob"));
    QQuickItem *slider = panel.item(QStringLiteral("brightnessSlider"));
    if (!knob || !slider) {
        std::printf("brightness: no slider\n");
        g_failed = true;
        return;
    }
    const Journal journal(panel);
    const QString global = panel.home().configDir() + QStringLiteral("global.ini");
    monitor.reset();
    QPoint at = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)).toPoint();
    QTest::mousePress(panel.window(), Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 40; ++step) {
        spin(16);
        at.rx() += 10;
        QTest::mouseMove(panel.window(), at);
    }
    spin(16);
    QTest::mouseRelease(panel.window(), Qt::LeftButton, Qt::NoModifier, at);
    const qint64 released = monotonicNs();
    const QString value = panel.para(QStringLiteral("m_nBright"));
    if (value.toInt() <= 20) {
        std::printf("brightness: the drag changed nothing\n");
        g_failed = true;
        return;
    }
    // The display's value for a brightness b is 200 - b.
    const QString display =
        QStringLiteral("/sys/kernel/debug/dispdbg/param <- %1").arg(200 - value.toInt());
    const QString stored = QStringLiteral("m_nBright=") + value;
    const double ms = until(
        [&] {
            return journal.lines().contains(display) &&
                   fileText(global).split(QLatin1Char('\n')).contains(stored);
        },
        released);
    report("brightness slider drag, 40 moves", monitor, ms, "last value shown and stored");
}

void volumeTestScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    panel.setPara(QStringLiteral("m_nVolume"), QStringLiteral("20"));
    openPage(panel, kSettings + QStringLiteral("volumeSetting.qml"));
    const Journal journal(panel);
    monitor.reset();
    const qint64 tapped = monotonicNs();
    panel.click(QStringLiteral("volumeTestButton"));
    const double ms = until(
        [&] {
            const QStringList lines = journal.lines();
            const int played = lines.indexOf(QRegularExpression(QStringLiteral("aplay .*")));
            return played >= 0 &&
                   lines.indexOf(QRegularExpression(QStringLiteral("amixer .* 20")), played) > 0;
        },
        tapped);
    spin(200);
    report("volume test button", monitor, ms, "announcement and mixer");
}

void clockScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    // The board's home, where the clock page's record goes.
    QDir().mkpath(Board::instance().path(QStringLiteral("/home/rvk")));
    openPage(panel, kSettings + QStringLiteral("machinetime.qml"));
    const Journal journal(panel);
    monitor.reset();
    const qint64 tapped = monotonicNs();
    panel.click(QStringLiteral("timeConfirm"));
    const double ms = until(
        [&] {
            return messageShown(panel) &&
                   journal.lines().contains(QStringLiteral("hwclock --systohc"));
        },
        tapped, [&] { closeMessage(panel); });
    report("clock set (page build on the way)", monitor, ms, "clock set and box shown");
}

// The stick of the board holds a pack exported a moment before, with another brightness.
void packImportScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    const QString stick = Board::instance().path(QStringLiteral("/mnt/disk"));
    QDir().mkpath(stick);
    panel.setPara(QStringLiteral("m_strUDiskPath"), stick);
    panel.setPara(QStringLiteral("m_nBright"), QStringLiteral("150"));
    const QString command = QStringLiteral("cpp_tool.send_cmd(\"param_mge\", \"Qml##%1\")");
    const auto agree = [&] {
        panel.click(QStringLiteral("modalBoxAgree"));
    };
    panel.evaluate(command.arg(QStringLiteral("make_work_para_zip")));
    if (until([&] { return modalShown(panel); }, monotonicNs(), agree) < 0) {
        std::printf("parameter pack: the export did not end\n");
        g_failed = true;
        return;
    }
    panel.setPara(QStringLiteral("m_nBright"), QStringLiteral("50"));
    spin(300);
    monitor.reset();
    const qint64 sent = monotonicNs();
    panel.evaluate(command.arg(QStringLiteral("uppack_work_para_zip")));
    const double ms =
        until([&] { return modalShown(panel) && panel.para(QStringLiteral("m_nBright")) == "150"; },
              sent, agree);
    report("parameter pack import from the stick", monitor, ms, "imported and box shown");
}

// Every installed translation renewed from the stick (seven files of about 35 kB). The end the
// panel then asks for is only recorded.
void languagePackScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    Board &board = Board::instance();
    const QString stick = board.path(QStringLiteral("/mnt/disk")) + QStringLiteral("/Language/");
    const QString installed = board.path(QStringLiteral("/home/rvk/Public/QZLaser/Language/"));
    QDir().mkpath(stick);
    const QStringList names = QDir(installed).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &name : names) {
        QFile::remove(stick + name);
        QFile::copy(installed + name, stick + name);
    }
    QQmlEngine *engine = qmlEngine(panel.window());
    QObject::disconnect(engine, &QQmlEngine::quit, nullptr, nullptr);
    bool quitAsked = false;
    QObject scope;
    QObject::connect(engine, &QQmlEngine::quit, &scope, [&] { quitAsked = true; });
    openPage(panel, QStringLiteral("qrc:/VevOdara_new/Design/Application/FilePage/UsbView.qml"));
    panel.click(QStringLiteral("usbRefresh"));
    spinUntil([&] { return panel.exists(QStringLiteral("udiskRow_Language")); }, 5000);
    spin(300);
    monitor.reset();
    const qint64 tapped = monotonicNs();
    panel.click(QStringLiteral("usbUpdateLanguage"));
    const double ms = until([&] { return quitAsked; }, tapped);
    spin(200);
    char name[64];
    std::snprintf(name, sizeof name, "language pack from the stick, %d files", int(names.size()));
    report(name, monitor, names.isEmpty() ? -1 : ms, "renewed, end asked");
    QDir(stick).removeRecursively();
}

void tourScenario(PanelFixture &panel, StallMonitor &monitor)
{
    panel.reset();
    const QString folder = QStringLiteral(":/VevOdara_new/Design/Application/");
    QStringList pages;
    QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String("/Application.qml")))
            pages << path;
    }
    pages.sort();
    monitor.reset();
    for (const QString &page : qAsConst(pages)) {
        // Not the fixture's showPage: its wait sleeps between looks, which the monitor would
        // count as the page's.
        panel.evaluate(QStringLiteral("show_qml(\"qrc%1\", m_root)").arg(page));
        spin(100);
    }
    char name[64];
    std::snprintf(name, sizeof name, "tour of %d menu pages (page builds)", int(pages.size()));
    report(name, monitor);
    panel.showWorkScreen();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    QApplication app(argc, argv);
    const int taps = app.arguments().value(1, QStringLiteral("100")).toInt();
    PanelFixture panel;
    if (!panel.start() || !panel.reset()) {
        std::printf("the panel did not start\n");
        return 1;
    }
    QObject onMain;
    StallMonitor monitor(&onMain);
    monitor.start();
    keyScenario(panel, monitor, "temperature +, 10 taps/s", QStringLiteral("workTempPlus"),
                QStringLiteral("m_nDestTemperature"), QStringLiteral("50"), 100, 10, taps);
    keyScenario(panel, monitor, "time +, 10 taps/s", QStringLiteral("workTimePlus"),
                QStringLiteral("m_nDestTimer"), QStringLiteral("10"), 102, 1, taps);
    silentScenario(panel, monitor, taps);
    brightnessScenario(panel, monitor);
    volumeTestScenario(panel, monitor);
    clockScenario(panel, monitor);
    packImportScenario(panel, monitor);
    languagePackScenario(panel, monitor);
    tourScenario(panel, monitor);
    return g_failed ? 1 : 0;
}
