// Cycle history figures, on a history of 500,000 cycles beside one of 10:
//  1. the size of the file per 100,000 cycles;
//  2. the main thread's time to record a cycle (its start and its end as the recorder sees them
//     on two status lines), the longest of 2,000 cycles;
//  3. from asking to having the statistics page's breakdown (30 days by material and by user);
//  4. from asking to having the history page's first screen (30 cycles);
//  5. the export of the whole history as CSV to a folder.
// "--quick" uses 20,000 cycles instead of 500,000 (the test suite checks that the benchmark works);
// "--keep FILE" leaves the large history there (for timing the pages on it with panel_frames).

#include "baseparameter.h"
#include "cyclehistory.h"
#include "cyclerecorder.h"
#include "historyexport.h"
#include "historystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
void fill(const QString &file, int n)
{
    HistoryStore store(QStringLiteral("fill"));
    store.open(file);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Spread over two years, a cycle every two minutes of the working day on average.
    const qint64 step = n > 0 ? 2LL * 365 * 24 * 3600 * 1000 / n : 0;
    const int chunk = 10000;
    for (int done = 0; done < n; done += chunk) {
        store.batch([&] {
            for (int i = done; i < qMin(n, done + chunk); ++i) {
                CycleRecord r;
                r.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.startedMs = now - (n - i) * step;
                r.user = i % 5 == 0 ? QStringLiteral("王芳") : QStringLiteral("Guest");
                r.material = QStringLiteral("Material %1").arg(i % 23);
                r.materialSlot = i % 12;
                r.setTemperature = 150 + i % 30;
                r.temperatureUnit = QStringLiteral("C");
                r.startTemperature = 149.5;
                r.setSeconds = 15;
                r.pressure = 30;
                store.begin(r);
                r.endedMs = r.startedMs + 15000;
                r.endTemperature = 150.2;
                r.pressedSeconds = 15.1;
                r.result = i % 50 == 0 ? QString(CycleResult::kOperatorStop)
                                       : QString(CycleResult::kCompleted);
                r.counter = i;
                store.finish(r);
            }
        });
    }
}

// Milliseconds from calling ask to the signal's arrival on this thread.
template <typename Signal, typename Ask> double answerMs(Signal signal, Ask ask)
{
    QEventLoop loop;
    const auto c =
        QObject::connect(CycleHistory::get_instance(), signal, &loop, [&] { loop.quit(); });
    QElapsedTimer t;
    t.start();
    ask();
    loop.exec();
    QObject::disconnect(c);
    return t.nsecsElapsed() / 1e6;
}

struct Figures
{
    double sizeMiBPer100k = 0;
    double recordMaxMs = 0;
    double recordMeanMs = 0;
    double recordP99Ms = 0;
    int recordOver2Ms = 0;
    double breakdownMs = 0;
    double firstScreenMs = 0;
    double exportMs = 0;
    qint64 exportBytes = 0;
};

Figures measure(const QString &folder, int n)
{
    Figures f;
    const QString file = folder + QStringLiteral("/history.db");
    fill(file, n);
    {
        HistoryStore checkpoint(QStringLiteral("checkpoint"));
        checkpoint.open(file);
    }
    if (n >= 100000)
        f.sizeMiBPer100k = QFileInfo(file).size() / 1048576.0 * 100000 / n;

    CycleHistory *history = CycleHistory::get_instance();
    history->open(file);
    history->sync();

    f.breakdownMs =
        answerMs(&CycleHistory::breakdown_ready, [&] { history->request_breakdown(30); });
    f.firstScreenMs = answerMs(&CycleHistory::page_ready, [&] { history->request_page(0, 30); });

    // Two thousand cycles through the recorder, as the link hands it status lines.
    CycleRecorder recorder(history, folder + QStringLiteral("/"));
    CycleRecorder::Status rest{0, 0, 1800, 0};
    recorder.onStatus(rest);
    QElapsedTimer t;
    double total = 0;
    const int cycles = 2000;
    std::vector<double> times;
    for (int i = 0; i < cycles; ++i) {
        t.start();
        recorder.onStatus({1, 15, 1800, i});
        recorder.onStatus({0, 0, 1795, i + 1});
        const double ms = t.nsecsElapsed() / 1e6;
        total += ms;
        times.push_back(ms);
        f.recordOver2Ms += ms > 2 ? 1 : 0;
        f.recordMaxMs = qMax(f.recordMaxMs, ms);
    }
    f.recordMeanMs = total / cycles;
    std::sort(times.begin(), times.end());
    f.recordP99Ms = times.at(times.size() * 99 / 100);
    history->sync();

    const QString stick = folder + QStringLiteral("/stick");
    QDir().mkpath(stick);
    history->post([&](HistoryStore &s) {
        QElapsedTimer e;
        e.start();
        const HistoryExport::Result r =
            HistoryExport::write(s, stick, QStringLiteral("bench"), QDate::currentDate());
        f.exportMs = e.nsecsElapsed() / 1e6;
        f.exportBytes = QFileInfo(r.historyFile).size() + QFileInfo(r.dailyFile).size();
    });
    history->sync();
    history->close();
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The recorder's debug lines would time the terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("VevOdaraMotion.debug=false"));
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    const int large = quick ? 20000 : 500000;
    QTemporaryDir home;
    qputenv("TAVRIO_HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + QStringLiteral("/Config"));
    GlobalPara::get_instance()->init_parameters(home.path() + QStringLiteral("/Config"));

    QDir().mkpath(home.path() + QStringLiteral("/small"));
    QDir().mkpath(home.path() + QStringLiteral("/large"));
    const Figures small = measure(home.path() + QStringLiteral("/small"), 10);
    const Figures big = measure(home.path() + QStringLiteral("/large"), large);
    const int keep = app.arguments().indexOf(QStringLiteral("--keep"));
    if (keep > 0 && keep + 1 < app.arguments().size())
        QFile::copy(home.path() + QStringLiteral("/large/history.db"),
                    app.arguments().at(keep + 1));

    std::printf("cycles on record                      %12d %12d\n", 10, large);
    std::printf("file size per 100,000 cycles (MiB)    %12s %12.1f\n", "-", big.sizeMiBPer100k);
    std::printf("record a cycle, main thread, max (ms) %12.3f %12.3f\n", small.recordMaxMs,
                big.recordMaxMs);
    std::printf("record a cycle, main thread, mean (ms)%12.3f %12.3f\n", small.recordMeanMs,
                big.recordMeanMs);
    std::printf("record a cycle, main thread, p99 (ms) %12.3f %12.3f\n", small.recordP99Ms,
                big.recordP99Ms);
    std::printf("record a cycle, over 2 ms (of 2,000)  %12d %12d\n", small.recordOver2Ms,
                big.recordOver2Ms);
    std::printf("statistics breakdown ready (ms)       %12.1f %12.1f\n", small.breakdownMs,
                big.breakdownMs);
    std::printf("history first screen ready (ms)       %12.1f %12.1f\n", small.firstScreenMs,
                big.firstScreenMs);
    std::printf("export, both files (ms)               %12.1f %12.1f\n", small.exportMs,
                big.exportMs);
    std::printf("export size (MiB)                     %12.2f %12.2f\n",
                small.exportBytes / 1048576.0, big.exportBytes / 1048576.0);
    return 0;
}
