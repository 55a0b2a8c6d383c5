// The shop view under load: N presses (the panel's own publisher, one per press, all in this
// program) publish their state once a second to a real Mosquitto set up as the shop view package
// sets it up; the page runs in headless Chromium. Measured: the page's update delay (the stamp in
// a state message to the frame that shows it), and the CPU of the broker, of the browser (all its
// processes) and of this load program.
//
//   bench_shopview [--presses N] [--seconds S] [--quick] [--shot FILE.png]
//
// --shot instead renders the page with a handful of presses in every state to FILE.png.
#include "headlessbrowser.h"
#include "shopbroker.h"
#include "shoppublisher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Runs a nested event loop for `ms`, so that publishers' sockets, timers and the browser's replies
// are served while the program waits, which a plain sleep would stop.
void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Checks `done` once, then again after each 50 ms turn of the event loop, and returns false once
// more than `ms` have passed. The last turn can run up to 50 ms past `ms`.
bool spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        spin(50);
    }
    return true;
}

// CPU time (user + system) of a process and every process below it, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    // Reads every numeric /proc entry once and records each process's parent and its utime +
    // stime. It then walks each process's chain of parents and adds its ticks when that chain
    // reaches `pid`. The walk starts at the process itself, so `pid`'s own ticks count too.
    // Processes that have already exited add nothing.
    qint64 total = 0;
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QHash<qint64, qint64> parent;
    QHash<qint64, qint64> ticks;
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 id = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The name in parentheses may hold spaces: the fields count from the last ')'.
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (f.size() < 13)
            continue;
        parent.insert(id, f.at(1).toLongLong());
        ticks.insert(id, f.at(11).toLongLong() + f.at(12).toLongLong());
    }
    for (auto it = ticks.cbegin(); it != ticks.cend(); ++it) {
        // The walk stops at pid 1, or at 0 when a parent was not read.
        for (qint64 p = it.key(); p > 1; p = parent.value(p, 0)) {
            if (p == pid) {
                total += it.value();
                break;
            }
        }
    }
    return total;
}

// Takes the nearest rank on a sorted copy. With 200 values and q = 0.99, the index is 0.99 × 199 +
// 0.5 = 197.51, which truncates to 197. q = 1.0 gives the maximum. An empty list gives -1.
double percentile(std::vector<double> values, double q)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * (values.size() - 1) + 0.5)];
}

// One simulated press: a cycle of 25 s every 40 s, the temperature wavering by a tenth, so that
// each second brings a change to publish.
struct Press
{
    std::unique_ptr<ShopPublisher> publisher;
    ShopState state;
    int tick = 0;

    // The phase runs from 0 to 39. In phases 0–24 the press is pressing and counts down from 25 to
    // 1. In phases 25–39 it is idle at 25, and one piece is added on entering phase 25. For
    // example, tick 67 is phase 27, which is idle.
    void step()
    {
        ++tick;
        const int phase = tick % 40;
        state.state = phase < 25 ? QStringLiteral("pressing") : QStringLiteral("idle");
        state.countdown = phase < 25 ? 25 - phase : 25;
        if (phase == 25)
            ++state.piecesToday;
        // The temperature alternates between 150.1 and 149.9, so each step differs from the one
        // before.
        state.temperature = 150 + (tick % 2 ? 0.1 : -0.1);
        publisher->setState(state);
    }
};

// Every press connects with the same press user and password. Only the press name tells them
// apart.
ShopSettings settingsFor(const ShopBroker &broker, const QString &press)
{
    ShopSettings s;
    s.enabled = true;
    s.host = QStringLiteral("127.0.0.1");
    s.port = broker.mqttPort();
    s.user = ShopBroker::kPressUser;
    s.password = ShopBroker::kPressPassword;
    s.press = press;
    return s;
}

// With `onlineOnly`, tiles carrying the state-offline class are left out.
int tilesShown(HeadlessBrowser &browser, bool onlineOnly)
{
    return browser
        .evaluate(onlineOnly
                      ? "document.querySelectorAll('#tiles .tile:not(.state-offline)').length"
                      : "document.querySelectorAll('#tiles .tile').length")
        .toInt();
}

int shot(const QString &file)
{
    ShopBroker broker;
    HeadlessBrowser browser;
    if (!broker.start() || !browser.start(1600, 1000)) {
        std::fprintf(stderr, "broker or browser did not start: %s\n", qPrintable(broker.error()));
        return 1;
    }
    struct Scene
    {
        const char *name, *state, *alarm, *material, *user;
        int countdown, pieces;
        bool controller;
    };
    // There are nine presses. Each one is built from a scene and connected to the broker before
    // the page opens.
    const Scene scenes[] = {
        {"P1", "pressing", "", "T恤 棉", "操作员1", 12, 57, true},
        {"P2", "idle", "", "帆布袋", "操作员2", 25, 31, true},
        {"P3", "alarm", "E05", "鼠标垫", "操作员3", 0, 18, true},
        {"P4", "pressing", "", "马克杯", "操作员4", 4, 44, true},
        {"P5", "sleep", "", "T恤 棉", "", 25, 12, true},
        {"P6", "emergency", "", "卫衣", "操作员1", 0, 9, true},
        {"P7", "disconnected", "", "", "", 0, 0, false},
        {"P8", "idle", "", "棒球帽", "操作员5", 20, 26, true},
        {"P9", "idle", "", "T恤 棉", "", 25, 3, true},
    };
    std::vector<std::unique_ptr<ShopPublisher>> publishers;
    for (const Scene &scene : scenes) {
        auto publisher = std::make_unique<ShopPublisher>();
        publisher->configure(settingsFor(broker, scene.name));
        ShopState s;
        s.state = scene.state;
        s.alarm = scene.alarm;
        // Without a controller the temperature is 0. Otherwise it reads 159.6 while a countdown
        // runs and 160.0 at zero.
        s.temperature = scene.controller ? (scene.countdown ? 159.6 : 160.0) : 0;
        s.setTemperature = 160;
        s.countdown = scene.countdown;
        s.setTime = 25;
        s.material = QString::fromUtf8(scene.material);
        s.user = QString::fromUtf8(scene.user);
        s.piecesToday = scene.pieces;
        s.controller = scene.controller;
        s.version = QStringLiteral("1.0.0");
        // A last alarm is shown when an alarm is active or the piece count divides by 3. E05 is
        // kept for P3; P1, P5, P6, P7 and P9 get E03. It is dated that many minutes back.
        if (*scene.alarm || scene.pieces % 3 == 0) {
            s.lastAlarm = *scene.alarm ? scene.alarm : "E03";
            s.lastAlarmAt = QDateTime::currentMSecsSinceEpoch() - scene.pieces * 60000;
        }
        publisher->setState(s);
        publishers.push_back(std::move(publisher));
    }
    // The last press switched off: its panel says offline.
    if (!spinUntil([&] { return publishers.back()->isConnected(); }, 20000))
        return 1;
    // Gives the last publisher, P9, time after connecting before it is destroyed, so that its tile
    // goes offline.
    spin(1500);
    publishers.back().reset();
    if (!browser.open(broker.pageUrl()) ||
        !browser.waitFor(
            "document.querySelectorAll('#tiles .tile').length",
            [](const QJsonValue &v) { return v.toInt() == 9; }, 20000)) {
        std::fprintf(stderr, "page: %s\n", qPrintable(browser.error()));
        return 1;
    }
    // Lets the page finish its updates before the screenshot.
    spin(1500);
    if (!browser.screenshot(file))
        return 1;
    std::printf("%s\n", qPrintable(file));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int presses = 200;
    int seconds = 60;
    int warmUp = 10;
    const QStringList args = app.arguments();
    // Arguments are read in order. A later --quick overrides an earlier --presses or --seconds.
    // --shot returns at once and ignores what follows it.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--presses" && i + 1 < args.size())
            presses = args[++i].toInt();
        else if (args[i] == "--seconds" && i + 1 < args.size())
            seconds = args[++i].toInt();
        else if (args[i] == "--quick")
            presses = 10, seconds = 5, warmUp = 2;
        else if (args[i] == "--shot" && i + 1 < args.size())
            return shot(args[++i]);
    }

    ShopBroker broker;
    HeadlessBrowser browser;
    if (!broker.start() || !browser.start()) {
        std::fprintf(stderr, "broker or browser did not start: %s\n", qPrintable(broker.error()));
        return 1;
    }
    if (!browser.open(broker.pageUrl())) {
        std::fprintf(stderr, "page: %s\n", qPrintable(browser.error()));
        return 1;
    }

    // The vector is never resized after this, so the references to its elements that the timers
    // capture stay valid.
    std::vector<Press> load(static_cast<size_t>(presses));
    for (int i = 0; i < presses; ++i) {
        Press &p = load[static_cast<size_t>(i)];
        p.publisher = std::make_unique<ShopPublisher>();
        // Names are zero-padded to three digits: P001 for i = 0, P200 for i = 199.
        p.publisher->configure(settingsFor(broker, QString("P%1").arg(i + 1, 3, 10, QChar('0'))));
        p.state.setTemperature = 150;
        p.state.setTime = 25;
        p.state.controller = true;
        // Random starting ticks spread the presses over the 40-second cycle.
        p.tick = static_cast<int>(QRandomGenerator::global()->bounded(40));
    }
    // Each press on its own second, spread over the second as real panels would be.
    std::vector<std::unique_ptr<QTimer>> timers;
    for (Press &p : load) {
        auto timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [&p] { p.step(); });
        // Each timer first starts after a random 0–999 ms offset and then fires every second.
        QTimer::singleShot(static_cast<int>(QRandomGenerator::global()->bounded(1000)), timer.get(),
                           [t = timer.get()] { t->start(1000); });
        timers.push_back(std::move(timer));
    }
    // Measurement starts only when every press is shown online, within 60 s.
    if (!spinUntil([&] { return tilesShown(browser, true) == presses; }, 60000)) {
        std::fprintf(stderr, "only %d of %d presses shown\n", tilesShown(browser, true), presses);
        return 1;
    }
    spin(warmUp * 1000);

    // Clears the page's counters so that only the measured window counts. The trailing `true`
    // gives the evaluation a plain result.
    browser.evaluate("shopview.stats.delays = []; shopview.stats.messages = 0; true");
    // CPU % = tick difference × 100 / hz / seconds. For example, 300 ticks at 100 Hz over 60 s
    // gives 5 % of a core.
    const long hz = sysconf(_SC_CLK_TCK);
    const qint64 brokerStart = cpuTicks(broker.processId());
    const qint64 browserStart = cpuTicks(browser.processId());
    const qint64 selfStart = cpuTicks(QCoreApplication::applicationPid());
    QElapsedTimer wall;
    wall.start();
    spin(seconds * 1000);
    const double elapsed = wall.elapsed() / 1000.0;
    const double brokerCpu = (cpuTicks(broker.processId()) - brokerStart) * 100.0 / hz / elapsed;
    const double browserCpu = (cpuTicks(browser.processId()) - browserStart) * 100.0 / hz / elapsed;
    const double selfCpu =
        (cpuTicks(QCoreApplication::applicationPid()) - selfStart) * 100.0 / hz / elapsed;
    // Stops all publishing before the page's figures are read.
    timers.clear();

    // The delay array can be large, so this read gets a 30 s limit.
    const QJsonArray raw = browser.evaluate("shopview.stats.delays", 30000).toArray();
    const int messages = browser.evaluate("shopview.stats.messages").toInt();
    std::vector<double> delays;
    for (const QJsonValue &v : raw)
        delays.push_back(v.toDouble());
    const int shown = tilesShown(browser, true);

    std::printf("shop view: %d presses, state once a second each, %.0f s measured\n", presses,
                elapsed);
    std::printf("  messages at the page       %d (%.0f/s)\n", messages, messages / elapsed);
    std::printf("  updates shown              %zu\n", delays.size());
    std::printf("  update delay median / p99  %.1f / %.1f ms (max %.1f)\n", percentile(delays, 0.5),
                percentile(delays, 0.99), percentile(delays, 1.0));
    std::printf("  CPU broker                 %.1f %% of a core\n", brokerCpu);
    std::printf("  CPU browser (all)          %.1f %% of a core\n", browserCpu);
    std::printf("  CPU load program           %.1f %% of a core (%d publishers)\n", selfCpu,
                presses);
    std::printf("  presses shown online       %d of %d\n", shown, presses);
    // Exits 0 only when every press is shown online and at least one update delay was recorded.
    return shown == presses && !delays.empty() ? 0 : 1;
}
