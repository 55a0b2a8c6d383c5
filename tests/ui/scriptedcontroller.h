#pragma once

#include "controllerpty.h"

#include <QMap>
#include <QObject>
#include <QStringList>

// The press's controller board as a test sees it: the far end of a pseudo-terminal that
// acknowledges every written line, answers each status request with a 13-field status line built
// from registers the test sets, and records what the panel wrote.
class ScriptedController : public QObject
{
    Q_OBJECT
public:
    explicit ScriptedController(QObject *parent = nullptr);

    // Opens the pseudo-terminal; the path of the panel's end, empty on failure.
    QString open() { return m_pty.open(); }
    QString portPath() const { return m_pty.path(); }

    // Register values reported in the status line (text as sent, e.g. "1789").
    void setRegister(int reg, const QString &value);

    // Bodies of the written lines in order ("$100=1800", "M190"), without framing.
    QStringList writes() const { return m_writes; }
    // How often the panel sent body. The panel sends a line again on every tick until it has
    // read the acknowledgement, so on a busy machine one command can arrive twice in a row: a
    // line repeated back to back counts once (order and at-least-once is what is promised).
    int countWrites(const QString &body) const;
    void clearWrites() { m_writes.clear(); }
    // Lines whose checksum did not match their body.
    QStringList badFrames() const { return m_badFrames; }
    // Status lines answered so far.
    int statusReplies() const { return m_statusReplies; }
    // A silent controller answers nothing (its writes are still recorded).
    void setSilent(bool silent) { m_silent = silent; }

signals:
    // A line the panel wrote (its body), as it arrives.
    void written(const QString &body);

private:
    void handleLine(const QByteArray &line);

    ControllerPty m_pty;
    QMap<int, QByteArray> m_registers;
    QStringList m_writes;
    QStringList m_badFrames;
    int m_statusReplies = 0;
    bool m_silent = false;
};
