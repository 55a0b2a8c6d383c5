#include "sendqueue.h"

#include "controllerprotocol.h"

int SendQueue::waitingWriteOf(int reg) const
{
    // Newest first; an action in between keeps the earlier write where it is, so that the
    // action runs with the values the operator had set before it.
    for (int i = m_size - 1; i >= m_next; --i) {
        const int other = ControllerProtocol::writtenRegister(m_slots[i]);
        if (other == reg)
            return i;
        if (!ControllerProtocol::isSetting(other))
            return -1;
    }
    return -1;
}

void SendQueue::append(const QString &line, QStringList *leftOut)
{
    if (m_size == kSlots && m_next > 0) {
        // Lines already sent make room: the waiting ones move down, in order.
        const int first = m_next;
        for (int i = first; i < m_size; ++i)
            m_slots[i - first] = m_slots[i];
        for (int i = m_size - first; i < m_size; ++i)
            m_slots[i].clear();
        m_size -= first;
        m_next = 0;
    }
    if (m_size == kSlots) {
        // The controller has taken nothing for a long time. What it must get in the end is the
        // newest value of each setting: the oldest line that is not one of those goes.
        int victim = 0;
        for (int i = 0; i < m_size; ++i) {
            const int reg = ControllerProtocol::writtenRegister(m_slots[i]);
            bool newest = ControllerProtocol::isSetting(reg);
            for (int j = i + 1; newest && j < m_size; ++j)
                newest = ControllerProtocol::writtenRegister(m_slots[j]) != reg;
            if (!newest) {
                victim = i;
                break;
            }
        }
        if (leftOut)
            *leftOut << m_slots[victim];
        for (int i = victim + 1; i < m_size; ++i)
            m_slots[i - 1] = m_slots[i];
        --m_size;
    }
    m_slots[m_size++] = line;
}

void SendQueue::push(const QStringList &framedLines, QStringList *leftOut)
{
    for (const QString &line : framedLines) {
        const int reg = ControllerProtocol::writtenRegister(line);
        const int slot = ControllerProtocol::isSetting(reg) ? waitingWriteOf(reg) : -1;
        if (slot >= 0)
            m_slots[slot] = line; // only the newest value waits
        else
            append(line, leftOut);
    }
    m_acknowledged = 0;
}

void SendQueue::sendFirst(const QStringList &framedLines)
{
    m_first = framedLines + m_first;
}

SendQueue::Tick SendQueue::tick()
{
    if (!m_current.isEmpty()) {
        if (m_resends >= kMaxResends)
            return {Step::GaveUp, QString()};
        ++m_resends;
        ++m_copiesSent;
        return {Step::Resend, m_current};
    }
    if (m_next < m_size || !m_first.isEmpty()) {
        if (!m_first.isEmpty())
            m_current = m_first.takeFirst();
        else
            m_current = m_slots[m_next++];
        m_resends = 0;
        m_ackNeeded = m_copiesSent + 1;
        ++m_copiesSent;
        return {Step::Send, m_current};
    }
    m_next = 0;
    m_size = 0;
    return {Step::Drained, QString()};
}

bool SendQueue::acknowledge(int count)
{
    m_acksReceived = qMin(m_acksReceived + count, m_copiesSent);
    if (m_current.isEmpty() || m_acksReceived < m_ackNeeded)
        return false;
    m_current.clear();
    ++m_acknowledged;
    return true;
}

void SendQueue::answeredAll()
{
    m_acksReceived = m_copiesSent;
}

void SendQueue::resume()
{
    m_resends = 0;
    m_acknowledged = 0;
}
