#include "ptypeer.h"

#include "controllerlines.h"

#include <QTimer>

PtyPeer::PtyPeer(QObject *parent) : ControllerPty(parent)
{
    // Connected first, so that a test's own handler of a line sees it recorded and answered.
    connect(this, &ControllerPty::lineReceived, this, &PtyPeer::answer);
    open();
}

void PtyPeer::acknowledge(const QByteArray &line)
{
    acknowledged << line;
    write(ControllerDouble::kAcknowledgement);
}

QList<QByteArray> PtyPeer::writes() const
{
    QList<QByteArray> result;
    for (const QByteArray &line : lines) {
        if (!ControllerDouble::isStatusRequest(line))
            result << line;
    }
    return result;
}

void PtyPeer::answer(const QByteArray &line)
{
    lines << line;
    if (ControllerDouble::isStatusRequest(line)) {
        if (statusAnswer.isEmpty())
            return;
        // A controller answers what it reads in order: a slow one is slow with its status too.
        const QByteArray answer = statusAnswer;
        if (autoAckMs > 0)
            QTimer::singleShot(autoAckMs, this, [this, answer] { write(answer); });
        else
            write(answer);
    } else if (autoAckMs == 0) {
        acknowledge(line);
    } else if (autoAckMs > 0) {
        QTimer::singleShot(autoAckMs, this, [this, line] { acknowledge(line); });
    }
}
