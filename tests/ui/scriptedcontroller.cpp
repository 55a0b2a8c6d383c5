#include "scriptedcontroller.h"

#include "controllerlines.h"

using namespace ControllerProtocol;

ScriptedController::ScriptedController(QObject *parent) : QObject(parent)
{
    // An idle press at room temperature; with two registers the panel does not read (131, 132)
    // the status line carries its 13 fields.
    m_registers = {{ActTemperature, "250"},
                   {DestTemperature, "0"},
                   {DestPressure, "0"},
                   {DestTime, "0"},
                   {RemainingTime, "0"},
                   {PressureReading, "804A00"},
                   {WorkState, "0"},
                   {AmbientTemperature, "0"},
                   {Humidity, "0"},
                   {ProductionCounter, "0"},
                   {131, "0"},
                   {132, "0"},
                   {ErrorCode, "0"}};
    connect(&m_pty, &ControllerPty::lineReceived, this, &ScriptedController::handleLine);
}

void ScriptedController::setRegister(int reg, const QString &value)
{
    m_registers[reg] = value.toLatin1();
}

void ScriptedController::handleLine(const QByteArray &raw)
{
    const QByteArray line = raw.trimmed();
    if (line.isEmpty())
        return;
    if (ControllerDouble::isStatusRequest(line)) {
        if (m_silent)
            return;
        m_pty.write(ControllerDouble::statusLine(m_registers));
        ++m_statusReplies;
        return;
    }
    QByteArray body;
    if (!ControllerDouble::checkFrame(line, &body))
        m_badFrames << QString::fromLatin1(line);
    // The link resends a line until it is acknowledged; a resend is the same write.
    m_writes << QString::fromLatin1(body);
    // Like the board, it reports the destination and the pressing time it was last given.
    const int reg = writtenRegister(QString::fromLatin1(body));
    if (reg == DestTemperature || reg == DestTime)
        m_registers[reg] = body.mid(body.indexOf('=') + 1);
    if (!m_silent)
        m_pty.write(ControllerDouble::kAcknowledgement);
    emit written(QString::fromLatin1(body));
}

int ScriptedController::countWrites(const QString &body) const
{
    int count = 0;
    for (int i = 0; i < m_writes.size(); ++i) {
        if (m_writes.at(i) == body && (i == 0 || m_writes.at(i - 1) != body))
            ++count;
    }
    return count;
}
