// The panel's event thread while it publishes to the shop's broker: how late a 1 ms timer runs
// with the publisher off, against a broker that is up, and against brokers that cannot be
// reached (a host that never answers the connect, a port nobody listens on, a listener that
// never answers), while the press's state changes five times a second and ended cycles wait in
// the history to be sent. The bar: no more than 2 ms added to the longest stall.
//   bench_shop [--quick]
#include "cyclehistory.h"
#include "historystore.h"
#include "shoppublisher.h"
#include "testbroker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct Figures
{
    qint64 longestUs;
    qint64 p99Us;
};

Figures run(const QString &name, int port, int seconds, CycleHistory *history)
{
    std::unique_ptr<ShopPublisher> publisher;
    if (port > 0) {
        publisher = std::make_unique<ShopPublisher>();
        publisher->setHistory(history);
        ShopSettings s;
        s.enabled = true;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.press = QStringLiteral("bench");
        s.keepAliveSec = 5;
        // Short, so that the measurement sees several fresh starts of the connection.
        s.connectTimeoutMs = 500;
        publisher->configure(s);
    }
    ShopState state;
    state.controller = true;
    QTimer status; // the controller's status lines
    status.setInterval(200);
    int n = 0;
    QObject::connect(&status, &QTimer::timeout, [&] {
        state.temperature = 150 + (n++ % 10) / 10.0;
        state.countdown = n % 30;
        if (publisher)
            publisher->setState(state);
    });
    status.start();
    StallMeter meter(1);
    // A plain event loop: QTest::qWait would sleep between its rounds.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Figures f{meter.longestUs(), meter.percentileUs(0.99)};
    std::printf("%-34s longest %6.2f ms   p99 %6.3f ms\n", qPrintable(name), f.longestUs / 1000.0,
                f.p99Us / 1000.0);
    std::fflush(stdout);
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int seconds = quick ? 2 : 20;

    QTemporaryDir dir;
    CycleHistory *history = CycleHistory::get_instance();
    history->open(dir.filePath(QStringLiteral("history.db")));
    // A backlog the publisher would send as soon as it could.
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch() - 3600000;
    for (int i = 0; i < 200; ++i) {
        CycleRecord r;
        r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.startedMs = t0 + i * 1000;
        r.endedMs = r.startedMs + 500;
        r.temperatureUnit = QStringLiteral("C");
        r.result = QLatin1String(CycleResult::kCompleted);
        history->begin(r);
        history->finish(r);
    }
    history->sync();

    Blackhole blackhole;
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    const int closedPort = TestBroker::freePort();

    TestBroker broker;
    const bool brokerUp = broker.start();
    struct Scenario
    {
        QString name;
        int port;
        bool unreachable;
        std::vector<Figures> runs;
    };
    std::vector<Scenario> scenarios{
        {QStringLiteral("publisher off"), 0, false, {}},
        {QStringLiteral("broker: connect unanswered"), blackhole.port(), true, {}},
        {QStringLiteral("broker: nothing listens"), closedPort, true, {}},
        {QStringLiteral("broker: accepts, never answers"), silent.serverPort(), true, {}},
    };
    if (brokerUp)
        scenarios.push_back({QStringLiteral("broker up (backlog sent)"), broker.port(), false, {}});
    // Rounds in turn, so that a busy moment of the machine falls on one run, not one scenario;
    // each scenario's figure is its median run.
    const int rounds = quick ? 1 : 3;
    std::printf("event-thread delay of a 1 ms timer, %d round(s) of %d s each\n", rounds, seconds);
    for (int round = 0; round < rounds; ++round)
        for (Scenario &s : scenarios)
            s.runs.push_back(run(s.name, s.port, seconds, history));
    auto median = [](std::vector<Figures> runs) {
        std::sort(runs.begin(), runs.end(),
                  [](const Figures &a, const Figures &b) { return a.longestUs < b.longestUs; });
        return runs[runs.size() / 2];
    };
    std::printf("\nmedian of the rounds\n");
    qint64 offUs = 0, worstUs = 0;
    for (const Scenario &s : scenarios) {
        const Figures f = median(s.runs);
        std::printf("%-34s longest %6.2f ms   p99 %6.3f ms\n", qPrintable(s.name),
                    f.longestUs / 1000.0, f.p99Us / 1000.0);
        if (s.port == 0)
            offUs = f.longestUs;
        else if (s.unreachable)
            worstUs = qMax(worstUs, f.longestUs);
    }
    const double added = (worstUs - offUs) / 1000.0;
    std::printf("longest stall added by an unreachable broker: %.2f ms (bar 2 ms): %s\n", added,
                added <= 2.0 ? "within" : "OVER");
    history->close();
    return 0;
}
