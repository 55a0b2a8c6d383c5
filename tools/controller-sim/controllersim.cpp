/*
 * Simulates the press's controller board on a ControllerPty. handleLine answers each panel line: a
 * status poll gets a status line built from simulated registers, while a checksummed write is
 * applied and acknowledged. A 100 ms timer started by open drives step, which moves the platen
 * temperature toward its set-point, drifts ambient and humidity, and counts down a pressing cycle.
 * command applies operator events and fault injections, setting counters that acknowledge and
 * sendStatus spend as the next answers go out.
 */
#include "controllersim.h"

#include "controllerlines.h"

#include <QTimer>

#include <cmath>
#include <cstdio>
#include <ctime>

using namespace ControllerProtocol;

namespace {
constexpr int kTickMs = 100;
constexpr int kMaxLine = 512;         // longer input without a line feed is noise: dropped
constexpr double kHeatPerSecond = 40; // 4 °C/s in tenths
constexpr double kCoolPerSecond = 8;  // 0.8 °C/s
// Added to the gauge reading only while a cycle runs.
constexpr int kLoadedCounts = 176000; // about 20 kg on the gauge
// Divides kilograms into gauge counts for the load command: 20 / 0.000113392 ≈ 176379 counts.
constexpr double kKgPerCount = 0.000113392;

} // namespace

ControllerSim::ControllerSim(const Options &options, QObject *parent)
    : QObject(parent), m_opt(options)
{
    m_clock.start();
    m_pty.setMaxLineLength(kMaxLine);
    connect(&m_pty, &ControllerPty::lineReceived, this, &ControllerSim::handleLine);
}

ControllerSim::~ControllerSim() = default;

QString ControllerSim::usage()
{
    return QStringLiteral(
        "tavrio-controller-sim [--quiet] [--log-polls] [--trace] [--ack-delay MS] [--speed X] "
        "[--fault CMD]...\n"
        "Prints the pseudo-terminal's path on the first line, then serves it as the press's\n"
        "controller board. Commands on standard input (or --fault \"CMD\"):\n"
        "  drop-ack [N]      answer the next N written lines with nothing\n"
        "  split-ack [N]     send the next N acknowledgements as \"i\" and \"k\" 60 ms apart\n"
        "  ack-delay MS      delay every answer (acknowledgements and status, in order)\n"
        "  garbage [N]       send N lines of garbage before the next status answers\n"
        "  nolf [N]          send N bytes without a line feed\n"
        "  double [N]        answer the next N status requests with two lines in one chunk\n"
        "  error N           report error code N (1 to 3; 0 clears)\n"
        "  estop on|off      emergency stop (work state 2)\n"
        "  gauge broken|ok   the strain gauge reads 0\n"
        "  load KG           a weight of KG kg lies on the platen at rest (0 removes it)\n"
        "  piece             finish a piece now (counter + 1)\n"
        "  start             start a pressing cycle, as at the press's own start key\n"
        "  jump N            the piece counter jumps by N\n"
        "  restart           the controller restarts: counter 0, registers as at power-on\n"
        "  noise [BYTES]     a burst of line noise (default 1 MiB) before the next status\n"
        "  stall on|off      stop reading what the panel writes (its port stops draining)\n"
        "  silence on|off    answer nothing at all\n"
        "  hangup            close the line and leave\n"
        "  state             print the registers\n"
        "  quit\n");
}

QString ControllerSim::open()
{
    const QString path = m_pty.open();
    if (path.isEmpty())
        return path;
    // The physics timer starts only once the terminal exists, so the simulation does not advance
    // before a path has been printed.
    m_physics = new QTimer(this);
    connect(m_physics, &QTimer::timeout, this, &ControllerSim::step);
    m_physics->start(kTickMs);
    return path;
}

void ControllerSim::say(const QString &text) const
{
    if (m_opt.quiet)
        return;
    // Flushed at once so a parent reading through a pipe sees each line as it happens.
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

void ControllerSim::send(const QByteArray &bytes)
{
    m_pty.write(bytes);
}

void ControllerSim::handleLine(const QByteArray &raw)
{
    // Trimming drops a carriage return or spaces around the line, so a padded poll still matches;
    // blank lines get no answer at all.
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return;
    if (ControllerDouble::isStatusRequest(line)) {
        if (m_opt.logPolls)
            say(QStringLiteral("rx $?"));
        // The board answers what it reads in order: acknowledgements that wait hold back the
        // status behind them.
        if (m_opt.ackDelayMs > 0)
            QTimer::singleShot(m_opt.ackDelayMs, this, &ControllerSim::sendStatus);
        else
            sendStatus();
        return;
    }
    QByteArray body;
    // A line failing the check is neither applied nor acknowledged; it gets "err checksum" unless
    // silenced.
    if (!ControllerDouble::checkFrame(line, &body)) {
        say(QStringLiteral("rx-bad ") + QString::fromLatin1(line));
        if (!m_silent)
            send("err checksum\n");
        return;
    }
    say(QStringLiteral("rx ") + QString::fromLatin1(body));
    // The write is applied before acknowledging, so a poll answered after the acknowledgement
    // already carries the new value.
    handleWrite(body);
    acknowledge();
}

void ControllerSim::acknowledge()
{
    if (m_silent)
        return;
    // Dropped and split acknowledgements are spent only on accepted writes; status answers never
    // use them.
    if (m_dropAcks > 0) {
        --m_dropAcks;
        say(QStringLiteral("fault: acknowledgement dropped"));
        return;
    }
    const bool split = m_splitAcks > 0;
    if (split)
        --m_splitAcks;
    auto deliver = [this, split] {
        const QByteArray ack(ControllerDouble::kAcknowledgement);
        if (split) {
            send(ack.left(1));
            // The first byte goes now and the rest 60 ms later, so the panel first sees a partial
            // acknowledgement. ack is captured by value for the later send.
            QTimer::singleShot(60, this, [this, ack] { send(ack.mid(1)); });
        } else {
            send(ack);
        }
    };
    if (m_opt.ackDelayMs > 0)
        QTimer::singleShot(m_opt.ackDelayMs, this, deliver);
    else
        deliver();
}

void ControllerSim::handleWrite(const QByteArray &body)
{
    // Bodies are matched exactly: a start or stop with anything appended falls through and,
    // lacking "$", is ignored.
    if (body == 'M' + QByteArray::number(StartCycle)) {
        startCycle();
        return;
    }
    if (body == 'M' + QByteArray::number(StopCycle)) {
        // Stopping during an emergency stop keeps the work state at 2.
        m_state = m_estop ? 2 : 0;
        m_remaining = 0;
        m_load = 0;
        return;
    }
    if (!body.startsWith('$'))
        return;
    const int eq = body.indexOf('=');
    if (eq < 0)
        return;
    // For "$R=V", the digits between "$" and "=" give the register and everything after "=" is the
    // value.
    const int reg = body.mid(1, eq - 1).toInt();
    const QByteArray value = body.mid(eq + 1);
    switch (reg) {
    case DestTemperature:
        // Parsed as a double and truncated, so "180.7" sets 180. A new set-point also wakes the
        // press.
        m_dest = static_cast<int>(value.toDouble());
        m_sleeping = false;
        break;
    case DestTime:
        m_time = value.toInt();
        break;
    case ProductionCounter:
        m_counter = value.toInt();
        break;
    case Sleep:
        m_sleeping = value.toInt() == 1;
        break;
    default:
        break; // 106-111 change nothing the simulation shows
    }
}

QByteArray ControllerSim::statusLine()
{
    // Tare, cycle load and resting load plus noise: bounded(400) gives 0..399, so the offset runs
    // from -200 to 199. A broken gauge reads exactly 0.
    const int reading =
        m_gaugeBroken ? 0
                      : m_tare + m_load + m_restLoad + static_cast<int>(m_rng.bounded(400)) - 200;
    // The gauge goes out in uppercase hex, and the work state reads 2 under emergency stop
    // whatever m_state holds. ControllerDouble::statusLine places the error code last.
    return ControllerDouble::statusLine({
        {ActTemperature, QByteArray::number(qRound(m_act))},
        {DestTemperature, QByteArray::number(m_dest)},
        {DestPressure, QByteArray::number(m_destPress)},
        {DestTime, QByteArray::number(m_time)},
        {RemainingTime, QByteArray::number(m_remaining)},
        {PressureReading, QByteArray::number(reading, 16).toUpper()},
        {WorkState, QByteArray::number(m_estop ? 2 : m_state)},
        {AmbientTemperature, QByteArray::number(qRound(m_ambient))},
        {Humidity, QByteArray::number(qRound(m_humidity))},
        {ProductionCounter, QByteArray::number(m_counter)},
        {Sleep, QByteArray::number(m_sleeping ? 1 : 0)},
        {ErrorCode, QByteArray::number(m_error)},
    });
}

void ControllerSim::sendStatus()
{
    if (m_silent)
        return;
    QByteArray chunk;
    // Noise is printable ASCII 33..126 with every 61st byte a line feed, giving 60-byte lines,
    // plus a closing line feed.
    for (int i = 0; i < m_noiseBytes; ++i)
        chunk += (i % 61 == 60) ? '\n' : static_cast<char>(m_rng.bounded(33, 127));
    if (m_noiseBytes > 0)
        chunk += '\n';
    m_noiseBytes = 0;
    // Each garbage line is 40 printable bytes, sent ahead of the status in the same chunk.
    while (m_garbage > 0) {
        --m_garbage;
        for (int i = 0; i < 40; ++i)
            chunk += static_cast<char>(m_rng.bounded(33, 127));
        chunk += '\n';
    }
    // Bytes without a line feed replace this poll's status line entirely; any noise and garbage
    // built above go with them.
    if (m_noLineFeed > 0) {
        for (int i = 0; i < m_noLineFeed; ++i)
            chunk += static_cast<char>('A' + m_rng.bounded(26));
        m_noLineFeed = 0;
        send(chunk);
        return;
    }
    // A doubled answer puts two status lines in one write.
    if (m_doubleStatus > 0) {
        --m_doubleStatus;
        chunk += statusLine();
    }
    chunk += statusLine();
    // The monotonic time is taken before sending; 12 s and 5 ns print as 12000000005.
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    send(chunk);
    if (m_opt.trace) {
        std::printf("status %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    }
}

void ControllerSim::step()
{
    // Simulated seconds per tick: at speed 2, dt is 0.2, so heating adds 40 × 0.2 = 8 tenths per
    // tick.
    const double dt = kTickMs / 1000.0 * m_opt.speed;
    // A sleeping press heads for ambient instead of the set-point.
    const double target = m_sleeping ? m_ambient : static_cast<double>(m_dest);
    if (m_act < target)
        m_act = std::min(target, m_act + kHeatPerSecond * dt);
    else
        m_act = std::max(std::max(target, m_ambient), m_act - kCoolPerSecond * dt);
    // Ambient walks by up to ±0.2 tenths a tick within 20.0 to 30.0 °C; humidity walks by up to
    // ±0.5 within 300 to 700.
    m_ambient += (m_rng.generateDouble() - 0.5) * 0.4;
    m_ambient = qBound(200.0, m_ambient, 300.0);
    m_humidity += (m_rng.generateDouble() - 0.5) * 1.0;
    m_humidity = qBound(300.0, m_humidity, 700.0);
    if (m_state == 1) {
        m_remainingExact -= dt;
        // Rounded up, so 2.3 s left shows as 3. finishCycle sets the state to 0, so each cycle
        // finishes once.
        m_remaining = std::max(0, static_cast<int>(std::ceil(m_remainingExact)));
        if (m_remainingExact <= 0)
            finishCycle();
    }
}

void ControllerSim::startCycle()
{
    // A start is ignored during an emergency stop.
    if (m_estop)
        return;
    m_state = 1;
    m_remaining = m_time;
    m_remainingExact = m_time;
    m_load = kLoadedCounts;
}

void ControllerSim::finishCycle()
{
    // Also reached by the piece command with no cycle running; the counter still rises by one.
    m_state = 0;
    m_remaining = 0;
    m_load = 0;
    ++m_counter;
    say(QStringLiteral("piece %1").arg(m_counter));
}

void ControllerSim::restart()
{
    // Power-on: the counter and the set-points are gone, the platen keeps its heat.
    m_counter = 0;
    m_state = 0;
    m_remaining = 0;
    m_remainingExact = 0;
    m_load = 0;
    m_dest = 0;
    m_time = 0;
    m_error = 0;
    m_sleeping = false;
    // A partial input line is forgotten. The temperatures, emergency stop, gauge fault, resting
    // load and pending faults survive the restart.
    m_pty.discardInput();
    say(QStringLiteral("restarted"));
}

void ControllerSim::hangUp()
{
    say(QStringLiteral("hangup"));
    m_pty.hangUp();
}

QString ControllerSim::command(const QString &text)
{
    const QString simple = text.simplified();
    if (simple.isEmpty())
        return {};
    const QStringList words = simple.split(QLatin1Char(' '));
    const QString verb = words.at(0);
    const QString arg = words.value(1);
    // Without an argument, n is 1; a non-numeric argument gives 0.
    const int n = arg.isEmpty() ? 1 : arg.toInt();
    // Any argument but "off" or "ok" counts as on, including none: "estop" alone engages it, and
    // "gauge ok" clears the fault.
    const bool on = arg != QLatin1String("off") && arg != QLatin1String("ok");
    if (verb == QLatin1String("drop-ack"))
        m_dropAcks = n;
    else if (verb == QLatin1String("split-ack"))
        m_splitAcks = n;
    else if (verb == QLatin1String("ack-delay"))
        m_opt.ackDelayMs = arg.toInt();
    else if (verb == QLatin1String("garbage"))
        m_garbage = n;
    else if (verb == QLatin1String("nolf"))
        m_noLineFeed = arg.isEmpty() ? 2000 : n;
    else if (verb == QLatin1String("double"))
        m_doubleStatus = n;
    else if (verb == QLatin1String("error"))
        m_error = arg.toInt();
    else if (verb == QLatin1String("estop"))
        m_estop = on;
    else if (verb == QLatin1String("gauge"))
        m_gaugeBroken = on;
    else if (verb == QLatin1String("piece"))
        finishCycle();
    else if (verb == QLatin1String("start"))
        startCycle();
    else if (verb == QLatin1String("jump"))
        m_counter += n;
    else if (verb == QLatin1String("restart"))
        restart();
    else if (verb == QLatin1String("load"))
        m_restLoad = static_cast<int>(arg.toDouble() / kKgPerCount);
    else if (verb == QLatin1String("noise"))
        m_noiseBytes = arg.isEmpty() ? (1 << 20) : n;
    else if (verb == QLatin1String("stall")) {
        m_stalled = on;
        // Stalling stops the pseudo-terminal's reads, so the panel's writes pile up in the
        // terminal.
        m_pty.setReading(!m_stalled);
    } else if (verb == QLatin1String("silence"))
        m_silent = on;
    else if (verb == QLatin1String("hangup"))
        hangUp();
    else if (verb == QLatin1String("state"))
        return QString::fromLatin1(statusLine()).trimmed();
    else if (verb == QLatin1String("quit"))
        return QStringLiteral("quit");
    else
        return QStringLiteral("unknown command: ") + verb;
    // Every command that was carried out is echoed back in normalised form. "state" and "quit"
    // return earlier, leaving the caller to act on "quit".
    return QStringLiteral("ok ") + text.simplified();
}
