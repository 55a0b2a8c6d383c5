// How the panel answers an operator who keeps tapping: the real window offscreen with the real
// modules on a temporary home and a scripted controller on a pseudo-terminal, driven by mouse
// events. A helper thread posts a stamp to the main thread every 2 ms; how long each waits is
// the main thread's stall at that moment. Per scenario: the longest stall, the 99th percentile
// and, for the keys, the time from the last tap to the final value on the wire.
//   1. temperature +, 10 taps a second for 10 s, healthy controller;
//   2. time +, the same;
//   3. temperature + while the controller is silent, then it answers again: the time from then
//      (its first answer) to the final value on the wire;
//   4. a tour of every page the application menu opens (page builds).
// Usage: bench_responsiveness [taps per scenario] (default 100); exits 1 when a final value did
// not reach the wire.
#include "panelfixture.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class StallMonitor : public QThread
{
public:
    explicit StallMonitor(QObject *onMainThread) : m_receiver(onMainThread) {}
    ~StallMonitor() override
    {
        m_stop = true;
        wait();
    }
    void reset() { m_delays.clear(); }
    double longest() const
    {
        return m_delays.isEmpty() ? -1 : *std::max_element(m_delays.begin(), m_delays.end());
    }
    double percentile99() const
    {
        if (m_delays.isEmpty())
            return -1;
        QVector<double> sorted = m_delays;
        std::sort(sorted.begin(), sorted.end());
        return sorted.at(std::min<int>(sorted.size() - 1, sorted.size() * 99 / 100));
    }

protected:
    void run() override
    {
        while (!m_stop) {
            const qint64 sent = monotonicNs();
            QMetaObject::invokeMethod(
                m_receiver, [this, sent] { m_delays << (monotonicNs() - sent) / 1e6; },
                Qt::QueuedConnection);
            QThread::usleep(2000);
        }
    }

private:
    QObject *m_receiver;
    std::atomic<bool> m_stop{false};
    QVector<double> m_delays; // touched on the main thread only
};

// Runs the event loop for ms milliseconds.
void spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, ms - clock.elapsed());
}

bool spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

// A scenario whose final value never reached the wire, or whose taps changed nothing.
bool g_failed = false;

void report(const char *scenario, const StallMonitor &monitor, double toWireMs = -2)
{
    if (toWireMs == -1)
        g_failed = true;
    std::printf("%-44s longest stall %7.1f ms, 99th percentile %6.1f ms", scenario,
                monitor.longest(), monitor.percentile99());
    if (toWireMs > -2)
        std::printf(", final value on the wire %7.0f ms", toWireMs);
    std::printf("\n");
    std::fflush(stdout);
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
        panel.showPage(QStringLiteral("qrc") + page);
        spin(100);
    }
    panel.showWorkScreen();
    char name[64];
    std::snprintf(name, sizeof name, "tour of %d menu pages (page builds)", int(pages.size()));
    report(name, monitor);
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
    tourScenario(panel, monitor);
    return g_failed ? 1 : 0;
}
