// Heat-press link figures, each beside a baseline measured in the same run:
//  1. status lines decoded into hub signals per second, beside a naive split-based decoder;
//  2. latency from the controller simulator writing a status line to the hub signal, beside the
//     latency to the port's first read notification (the transport alone);
//  3. CPU of the real panel process while idle and polling the simulator, beside the same
//     panel with no controller attached (port closed, nothing polled);
//  4. operator taps on the temperature + key through the process module: the time from the last
//     tap to the final value on the wire with a controller that answers at once, and from the
//     first status line to the final value when a controller silent during the taps answers
//     again, beside the tapping itself (how long the taps took).
// "--quick" runs each part briefly (the test suite checks that the benchmark works); "--taps"
// runs part 4 only.

#include "baseparameter.h"
#include "controllerlines.h"
#include "controllerprotocol.h"
#include "controllerpty.h"
#include "qmlsignal.h"
#include "vevodaramotion.h"
#include "vevodaraserial.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

namespace {
bool g_quick = false;

qint64 monotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

QString statusText(int i)
{
    return QStringLiteral("$99=%1##$100=1800##$101=0##$102=15##$103=12##$105=80A1B2##$110=0##"
                          "$120=251##$121=450##$122=0##$135=0##$140=0##$130=0\n")
        .arg(1700 + i % 100);
}

// What a first attempt would write: split everything, convert every piece.
double naiveDecode(const QString &chunk)
{
    double sum = 0;
    const QStringList lines = chunk.split('\n');
    if (lines.size() < 2)
        return 0;
    const QStringList fields = lines.at(lines.size() - 2).split(QStringLiteral("##"));
    if (fields.size() != 13)
        return 0;
    for (const QString &field : fields) {
        const QStringList parts = field.mid(1).split('=');
        if (parts.size() == 2)
            sum += parts.at(0).toInt() + parts.at(1).toDouble();
    }
    return sum;
}

void decodeThroughput()
{
    const int n = g_quick ? 20000 : 400000;
    QVector<QString> lines;
    for (int i = 0; i < 100; ++i)
        lines << statusText(i);

    VevOdaraSerial link(QStringLiteral("bench-link"));
    link.init();
    double received = 0;
    QObject scope; // ends the connection with this function
    QObject::connect(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature, &scope,
                     [&](double t) { received += t; });
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < n; ++i)
        link.handleReceived(lines.at(i % lines.size()));
    const double panelSeconds = clock.nsecsElapsed() / 1e9;

    double sink = 0;
    clock.restart();
    for (int i = 0; i < n; ++i)
        sink += naiveDecode(lines.at(i % lines.size()));
    const double naiveSeconds = clock.nsecsElapsed() / 1e9;
    if (received <= 0 || sink <= 0)
        std::printf("decode: nothing decoded\n");
    std::printf("decode: panel %.0f lines/s (into hub signals), naive split decoder %.0f lines/s\n",
                n / panelSeconds, n / naiveSeconds);
}

double median(QVector<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

void latency(const QString &simPath)
{
    QProcess sim;
    sim.start(simPath, {QStringLiteral("--quiet"), QStringLiteral("--trace")});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        std::printf("latency: simulator did not start\n");
        return;
    }
    const QByteArray device = sim.readLine().trimmed();
    qputenv("TAVRIO_SERIAL_PORT", device);

    VevOdaraSerial link(QStringLiteral("bench-latency"));
    link.init();
    QVector<qint64> notified, decoded;
    QObject scope; // ends the connections with this function
    // Connected before the link's own handler, so it runs first on each notification.
    QObject::connect(link.port(), &QSerialPort::readyRead, &scope,
                     [&] { notified << monotonicNs(); });
    QObject::connect(QmlSignal::get_instance(), &QmlSignal::update_cur_act_temperature, &scope,
                     [&](double) { decoded << monotonicNs(); });
    if (link.OpenSerial() != 0) {
        std::printf("latency: port did not open\n");
        return;
    }
    link.enqueue({});
    link.StartSetTimer(); // straight to polling
    const int samples = g_quick ? 10 : 100;
    QElapsedTimer guard;
    guard.start();
    while (decoded.size() < samples + 2 && guard.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    link.CloseSerial();

    QVector<qint64> written;
    QByteArray out = sim.readAllStandardOutput();
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("status "))
            written << line.mid(7).toLongLong();
    }
    sim.kill();
    sim.waitForFinished();

    // Pair each decode with the latest status write before it.
    QVector<double> toSignal, toNotify;
    for (qint64 t : qAsConst(decoded)) {
        qint64 w = -1;
        for (qint64 x : qAsConst(written))
            if (x <= t)
                w = x;
        if (w > 0)
            toSignal << (t - w) / 1e6;
    }
    for (qint64 t : qAsConst(notified)) {
        qint64 w = -1;
        for (qint64 x : qAsConst(written))
            if (x <= t)
                w = x;
        if (w > 0)
            toNotify << (t - w) / 1e6;
    }
    std::printf("latency: status write -> hub signal median %.2f ms (max %.2f, %d samples); "
                "-> port notification median %.2f ms\n",
                median(toSignal),
                toSignal.isEmpty() ? -1.0 : *std::max_element(toSignal.begin(), toSignal.end()),
                int(toSignal.size()), median(toNotify));
    qunsetenv("TAVRIO_SERIAL_PORT");
}

double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the file, 12 and 13 after the name.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ::sysconf(_SC_CLK_TCK);
}

double panelCpu(const QString &panelPath, const QString &seed, const QString &device)
{
    QTemporaryDir home;
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), seed + "/.", home.path()});
    QProcess panel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVRIO_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    env.insert(QStringLiteral("TAVRIO_SERIAL_PORT"),
               device.isEmpty() ? home.path() + "/no-controller" : device);
    panel.setProcessEnvironment(env);
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    panel.setStandardOutputFile(QProcess::nullDevice());
    panel.start(panelPath, QStringList());
    if (!panel.waitForStarted())
        return -1;
    const int warmMs = g_quick ? 2000 : 5000;
    const int spanMs = g_quick ? 2000 : 20000;
    panel.waitForFinished(warmMs);
    const double before = cpuSeconds(panel.processId());
    QElapsedTimer clock;
    clock.start();
    panel.waitForFinished(spanMs);
    const double used = cpuSeconds(panel.processId()) - before;
    const double percent = 100.0 * used / (clock.elapsed() / 1000.0);
    panel.terminate();
    panel.waitForFinished(10000);
    return percent;
}

void idleCpu(const QString &panelPath, const QString &simPath, const QString &seed)
{
    QProcess sim;
    sim.start(simPath, {QStringLiteral("--quiet")});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        std::printf("cpu: simulator did not start\n");
        return;
    }
    const QString device = QString::fromLocal8Bit(sim.readLine().trimmed());
    const double polling = panelCpu(panelPath, seed, device);
    sim.kill();
    sim.waitForFinished();
    const double unplugged = panelCpu(panelPath, seed, QString());
    std::printf("cpu: panel idle and polling the simulator %.2f %% of one core; panel with no "
                "controller %.2f %%\n",
                polling, unplugged);
}
// The controller's end for the tap figures: acknowledges every written line and answers each
// status request with the registers it was last written, unless silent; notes when each written
// line arrives.
class TapController : public QObject
{
public:
    TapController()
    {
        QObject::connect(&pty, &ControllerPty::lineReceived, this, [this](const QByteArray &l) {
            if (ControllerDouble::isStatusRequest(l)) {
                if (!silent) {
                    pty.write(ControllerDouble::statusLine(registers));
                    if (firstStatusNs < 0)
                        firstStatusNs = monotonicNs();
                }
                return;
            }
            QByteArray body;
            if (!ControllerDouble::checkFrame(l, &body))
                return;
            arrivals.insert(body, monotonicNs());
            const int reg = ControllerProtocol::writtenRegister(QString::fromLatin1(body));
            if (reg == ControllerProtocol::DestTemperature || reg == ControllerProtocol::DestTime)
                registers[reg] = body.mid(body.indexOf('=') + 1);
            if (!silent)
                pty.write(ControllerDouble::kAcknowledgement);
        });
        pty.open();
    }
    ControllerPty pty;
    QMap<int, QByteArray> registers = {{99, "1500"}, {100, "1500"}, {102, "15"}};
    QHash<QByteArray, qint64> arrivals; // body -> when it last arrived
    bool silent = false;
    qint64 firstStatusNs = -1;
};

void waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// The longest a tap's command kept the main thread, over all taps.
double g_longestTapMs = 0;

// Taps the temperature + key `taps` times, `gapMs` apart, from 150.0 °C in steps of 0.2 °C (at
// most 250 taps stay below the 220 °C the panel clamps to); returns the body of the final
// destination line and sets lastTapNs.
QByteArray tapTemperature(int taps, int gapMs, qint64 *lastTapNs)
{
    GlobalPara *para = GlobalPara::get_instance();
    double value = 150;
    for (int i = 0; i < taps; ++i) {
        value += 0.2;
        para->set_para(QStringLiteral("m_nDestTemperature"), QString::number(value));
        const qint64 before = monotonicNs();
        BaseModule::deliver(QStringLiteral("VevOdaraMotion"),
                            QStringLiteral("Qml##set_temperature"));
        *lastTapNs = monotonicNs();
        g_longestTapMs = std::max(g_longestTapMs, (*lastTapNs - before) / 1e6);
        QElapsedTimer gap;
        gap.start();
        while (gap.elapsed() < gapMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, gapMs);
    }
    return "$100=" + ControllerProtocol::formatReal(value * 10).toLatin1();
}

void tapFigures()
{
    TapController controller;
    qputenv("TAVRIO_SERIAL_PORT", controller.pty.path().toLocal8Bit());
    GlobalPara::get_instance()->set_para(QStringLiteral("m_nDestTemperature"),
                                         QStringLiteral("150"));
    GlobalPara::get_instance()->set_para(QStringLiteral("m_nDestTimer"), QStringLiteral("15"));
    VevOdaraMotion motion;
    motion.m_nStartPauseMs = 0;
    motion.init();
    waitUntil([&] { return controller.firstStatusNs > 0; }, 10000);

    // A quick operator with a healthy controller: 40 taps 30 ms apart.
    QVector<double> healthy;
    const int rounds = g_quick ? 2 : 10;
    for (int r = 0; r < rounds; ++r) {
        qint64 lastTap = 0;
        const QByteArray final = tapTemperature(40, 30, &lastTap);
        waitUntil([&] { return controller.arrivals.value(final) > lastTap; }, 20000);
        const qint64 at = controller.arrivals.value(final);
        healthy << (at > lastTap ? (at - lastTap) / 1e6 : -1);
        controller.arrivals.clear();
    }
    std::printf("taps, healthy controller: last tap -> final value on the wire median %.0f ms "
                "(max %.0f, %d rounds of 40 taps 30 ms apart)\n",
                median(healthy), *std::max_element(healthy.begin(), healthy.end()),
                int(healthy.size()));

    // The controller says nothing while the operator taps 250 times, then answers again.
    controller.silent = true;
    waitUntil([&] { return motion.m_pVevOdaraSerial->notAnswering(); }, 10000);
    qint64 lastTap = 0;
    QElapsedTimer tapping;
    tapping.start();
    const QByteArray final = tapTemperature(g_quick ? 60 : 250, 36, &lastTap);
    const qint64 tappingMs = tapping.elapsed();
    controller.arrivals.clear();
    controller.firstStatusNs = -1;
    controller.silent = false;
    waitUntil([&] { return controller.arrivals.contains(final); }, 60000);
    const qint64 at = controller.arrivals.value(final, -1);
    std::printf(
        "taps, silent controller: first status line -> final value on the wire %.0f ms "
        "(%d lines written meanwhile; %s taps took %lld ms)\n",
        at > 0 && controller.firstStatusNs > 0 ? (at - controller.firstStatusNs) / 1e6 : -1.0,
        int(controller.arrivals.size()), g_quick ? "60" : "250", static_cast<long long>(tappingMs));
    qunsetenv("TAVRIO_SERIAL_PORT");
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    g_quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir home;
    qputenv("TAVRIO_HOME", home.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    GlobalPara::get_instance()->init_parameters(home.path() + "/Config");

    if (!app.arguments().contains(QStringLiteral("--taps"))) {
        decodeThroughput();
        latency(QStringLiteral(TAVRIO_SIM));
        idleCpu(QStringLiteral(TAVRIO_EXECUTABLE), QStringLiteral(TAVRIO_SIM),
                QStringLiteral(TAVRIO_SEED_DIR));
    }
    tapFigures();
    return 0;
}
