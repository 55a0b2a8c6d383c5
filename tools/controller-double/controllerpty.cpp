/*
 * Runs the controller's side of a pseudo-terminal. open creates a non-blocking master, makes the
 * slave raw and puts read and write notifiers on the master. onReadable drains input and cuts it
 * into lines. write queues output, and flush pushes it out, arming the write notifier only while
 * bytes remain. hangUp tears everything down and is also used by the destructor and by a failed
 * open, so each field returns to its closed value.
 */
#include "controllerpty.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

ControllerPty::ControllerPty(QObject *parent) : QObject(parent) {}

ControllerPty::~ControllerPty()
{
    hangUp();
}

QString ControllerPty::open()
{
    // A second open returns the existing path rather than creating another terminal.
    if (isOpen())
        return m_path;
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // ptsname is asked only after grantpt and unlockpt both succeed. Any failure leaves name null,
    // and hangUp then closes a master that may already be open.
    const char *name = m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0
                           ? ::ptsname(m_master)
                           : nullptr;
    if (!name) {
        hangUp();
        return {};
    }
    m_path = QString::fromLocal8Bit(name);
    // Held open so that the master stays readable while the panel closes and reopens its end;
    // raw, so that nothing the panel writes is echoed back or translated.
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY);
    termios t{};
    if (m_slaveHold >= 0 && ::tcgetattr(m_slaveHold, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(m_slaveHold, TCSANOW, &t);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &ControllerPty::onReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // Starts disabled: flush enables it only while m_out holds bytes, since a writable master
    // would otherwise signal on every pass.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &ControllerPty::flush);
    return m_path;
}

void ControllerPty::hangUp()
{
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    // Hang-up drops queued output; a partial input line in m_in is kept.
    m_out.clear();
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    m_slaveHold = -1;
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

void ControllerPty::write(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    m_out += bytes;
    flush();
}

void ControllerPty::flush()
{
    while (!m_out.isEmpty() && isOpen()) {
        const ssize_t n = ::write(m_master, m_out.constData(), static_cast<size_t>(m_out.size()));
        // An interrupted call is retried; any other error or zero ends the loop with the rest
        // still queued.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // full: the rest goes when the panel has read some
        m_out.remove(0, static_cast<int>(n));
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_out.isEmpty());
}

void ControllerPty::setReading(bool reading)
{
    if (m_readNotifier)
        m_readNotifier->setEnabled(reading);
    // Resuming drains at once whatever piled up while stalled, instead of waiting for the
    // notifier.
    if (reading)
        onReadable();
}

void ControllerPty::onReadable()
{
    char buffer[1024];
    while (isOpen()) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Reads until the terminal is empty, then splits all complete lines out of the accumulated
        // input.
        m_in.append(buffer, static_cast<int>(n));
    }
    int nl;
    while ((nl = m_in.indexOf('\n')) >= 0) {
        const QByteArray line = m_in.left(nl);
        m_in.remove(0, nl + 1);
        emit lineReceived(line);
    }
    // Only the leftover partial line is measured, after the complete lines are emitted. With a
    // limit of 512, 600 bytes lacking "\n" are dropped whole.
    if (m_maxLine > 0 && m_in.size() > m_maxLine)
        m_in.clear();
}
