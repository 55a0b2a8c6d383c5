#pragma once

#include "controllerpty.h"

#include <QByteArray>
#include <QList>

// The controller's end of a pseudo-terminal, scripted by a test: the panel opens path() as its
// serial port; the test sees each line the panel writes and answers as it likes.
class PtyPeer : public ControllerPty
{
    Q_OBJECT
public:
    explicit PtyPeer(QObject *parent = nullptr);

    // Every line received (without its line feed), in order.
    QList<QByteArray> lines;
    // Acknowledge every written line (not the status request) after this many ms; -1: never.
    int autoAckMs = -1;
    // Answer each status request with this text when not empty (after autoAckMs when that is
    // above 0: answers go out in the order of what they answer).
    QByteArray statusAnswer;
    // The written lines in the order their acknowledgements went out.
    QList<QByteArray> acknowledged;

    int count(const QByteArray &line) const { return lines.count(line); }
    QList<QByteArray> writes() const; // lines other than the status request

private:
    void answer(const QByteArray &line);
    void acknowledge(const QByteArray &line);
};
