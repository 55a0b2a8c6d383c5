/*
 * Keeps the board's watchdog fed. start opens the device once, asks for kTimeoutSeconds, records
 * what the driver reports and starts a timer that writes a zero byte every kFeedIntervalMs. close
 * writes 'V' before closing, so that a deliberate stop does not reset the board. A descriptor of
 * -1 means closed, and every method checks it.
 */
#include "watchdog.h"

#include "board.h"
#include "systemlog.h"

const QString Watchdog::kDevice = BoardPaths::watchdog();

Watchdog::Watchdog(QObject *parent) : QObject(parent)
{
    m_Timer_WatchDog.setInterval(kFeedIntervalMs);
    connect(&m_Timer_WatchDog, &QTimer::timeout, this, &Watchdog::feed);
}

Watchdog::~Watchdog()
{
    m_Timer_WatchDog.stop();
}

void Watchdog::start()
{
    // A second start while the device is open does nothing.
    if (m_wdt_fd != -1)
        return;
    Board &board = Board::instance();
    m_wdt_fd = board.openWatchdog(kDevice);
    if (m_wdt_fd == -1) {
        qCWarning(lcTavrio).noquote() << kDevice + QStringLiteral("fail to open !");
        // On failure the feeding timer is never started.
        return;
    }
    qCInfo(lcTavrio).noquote() << kDevice + QStringLiteral(" is opened!");
    if (board.setWatchdogTimeout(m_wdt_fd, kTimeoutSeconds) != 0)
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("watchdog refused the time-out of %1 seconds").arg(kTimeoutSeconds);
    // What the driver made of the request is what counts (some round or clamp it).
    m_timeout = qMax(0, board.watchdogTimeout(m_wdt_fd));
    qCInfo(lcTavrio).noquote() << QStringLiteral("The timeout was is %1 seconds").arg(m_timeout);
    m_Timer_WatchDog.start();
}

void Watchdog::feed()
{
    if (m_wdt_fd != -1)
        Board::instance().writeWatchdog(m_wdt_fd, '\0');
}

void Watchdog::close()
{
    if (m_wdt_fd == -1)
        return;
    m_Timer_WatchDog.stop();
    Board &board = Board::instance();
    // The magic character must go out before the close; the smoke test expects this exact order in
    // the journal.
    board.writeWatchdog(m_wdt_fd, 'V');
    const int result = board.closeWatchdog(m_wdt_fd);
    qCInfo(lcTavrio).noquote() << QStringLiteral("==>watchdog closed: %1").arg(result);
    m_wdt_fd = -1;
    m_timeout = 0;
}
