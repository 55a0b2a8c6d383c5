#pragma once

#include <QString>
#include <QStringList>

// The lines waiting for the controller and the one on the wire. One line at a time goes out and
// is sent again on every tick until the controller acknowledges it. It knows neither port nor
// timer: the link calls tick() on its send timer and reports the acknowledgements it reads, so
// every rule of order can be played through without a controller.
class SendQueue
{
public:
    static constexpr int kSlots = 200;
    // Resends of one line before the controller counts as not answering (about a second).
    static constexpr int kMaxResends = 10;

    enum class Step
    {
        Send,   // a new line goes on the wire
        Resend, // the line on the wire is not acknowledged yet: again
        GaveUp, // the line was resent kMaxResends times; it stays current
        Drained // nothing waits any more; the slots are free again
    };
    struct Tick
    {
        Step step;
        QString line; // what to write for Send and Resend
    };

    // Stores framed lines. A write of a setting takes the place of a waiting write of the same
    // register unless an action (start, stop, sleep, beep, counter reset) lies between them;
    // everything else goes after the lines already there, in order. When the slots are full the
    // oldest waiting line that is not the newest write of its register goes (into leftOut); the
    // newest value of every register always stays.
    void push(const QStringList &framedLines, QStringList *leftOut = nullptr);
    // Lines that go out before the next waiting one, in this order.
    void sendFirst(const QStringList &framedLines);
    // What the send tick does now.
    Tick tick();
    // The controller acknowledged this many copies; true when that was the line on the wire.
    bool acknowledge(int count);
    // The controller answered with its status: every acknowledgement owed to an earlier copy
    // has arrived or never will.
    void answeredAll();
    // After giving up: the current line gets its resends afresh.
    void resume();

    bool awaitingAck() const { return !m_current.isEmpty(); }
    const QString &current() const { return m_current; }
    int resends() const { return m_resends; }
    // The line the next tick takes unless lines are to go first; empty when none waits.
    QString nextLine() const { return m_next < m_size ? m_slots[m_next] : QString(); }
    bool hasFirstLines() const { return !m_first.isEmpty(); }
    // Nothing waits and nothing is on the wire.
    bool idle() const { return m_next >= m_size && m_current.isEmpty() && m_first.isEmpty(); }
    // Slots in use (sent ones included until the queue drains) and the slot taken next.
    int size() const { return m_size; }
    int nextIndex() const { return m_next; }
    // Lines acknowledged since the last push.
    int acknowledgedLines() const { return m_acknowledged; }

private:
    int waitingWriteOf(int reg) const;
    void append(const QString &line, QStringList *leftOut);

    QString m_slots[kSlots];
    int m_size = 0;
    int m_next = 0;
    QStringList m_first;
    QString m_current;
    int m_resends = 0;
    int m_acknowledged = 0;
    // The controller acknowledges every copy it receives, in order. A line counts as
    // acknowledged only by the acknowledgement that follows those owed to earlier copies, so a
    // late answer to a resent copy never passes for the next line's.
    qint64 m_copiesSent = 0;
    qint64 m_acksReceived = 0;
    qint64 m_ackNeeded = 0;
};
