#include "statusreactions.h"
#include "presslog.h"

#include "basemodule.h"
#include "baseparameter.h"
#include "qmlsignal.h"

#include <QDebug>

#include <cmath>

namespace {
const QString kMotion = QStringLiteral("VevOdaraMotion");

QString parameter(const QString &name, const char *defaultValue)
{
    return GlobalPara::get_instance()->try_get_para(name, QString::fromLatin1(defaultValue));
}
} // namespace

void StatusReactions::apply(const QVector<ControllerProtocol::StatusField> &fields)
{
    using namespace ControllerProtocol;
    QmlSignal *hub = QmlSignal::get_instance();
    for (const StatusField &f : fields) {
        const int value = static_cast<int>(f.value);
        switch (f.reg) {
        case ActTemperature:
            m_nActTemperature = value;
            emit hub->update_cur_act_temperature(f.real());
            break;
        case DestTemperature:
            emit hub->update_cur_dest_temperature(f.real());
            break;
        case DestPressure:
            emit hub->update_cur_dest_pressure(f.real());
            break;
        case DestTime:
            emit hub->update_cur_dest_time(value);
            break;
        case RemainingTime:
            emit hub->update_cur_act_heat_second(value);
            onRemaining(value);
            break;
        case PressureReading:
            onPressure(f.value);
            break;
        case WorkState:
            onWorkState(value);
            break;
        case AmbientTemperature:
            m_nAmbientTemperature = value;
            emit hub->update_vevodara_ambienttemp(f.real());
            break;
        case Humidity:
            m_nHumidity = value;
            emit hub->update_vevodara_humidity(f.real());
            break;
        case ProductionCounter:
            onProductionCounter(value);
            break;
        case ErrorCode:
            emit hub->update_vevodara_ErrorMsg(value); // 0 never arrives: it ends the line
            break;
        default:
            break;
        }
    }
    if (lineApplied)
        lineApplied();
}

void StatusReactions::onRemaining(int seconds)
{
    // The platen lifts when the countdown runs out (or a cycle is stopped) and the gauge swings
    // for a moment. Only that fall to 0 holds the gauge off: an idle controller reports 0 in
    // every line, and holding off on each of them would never let the gauge be read at rest.
    const bool cycleEnded = seconds == 0 && m_nLastRemaining > 0;
    m_nLastRemaining = seconds;
    if (!cycleEnded || m_nStartE04Timer != 0)
        return;
    m_nStartE04Timer = 1;
    m_nStopDetectE04 = 1;
    m_nE04Counter = 0;
    if (startHoldOff)
        startHoldOff();
}

bool StatusReactions::holdOffTick()
{
    // Over at the fourth tick, about 2 s after it started.
    bool over = false;
    if (m_nE04Counter > 2) {
        m_nStartE04Timer = 0;
        m_nStopDetectE04 = 0;
        over = true;
    }
    ++m_nE04Counter;
    return over;
}

void StatusReactions::onPressure(qint64 reading)
{
    if (m_nStopDetectE04 == 1)
        return;
    QmlSignal *hub = QmlSignal::get_instance();
    m_nPressADC = reading;
    if (m_nPressADC < kPressureAlarmBelow)
        emit hub->update_vevodara_ErrorMsg(4);
    const double weight = static_cast<double>(m_nPressADC - m_nTareValue) * m_dADCratio + 0.05;
    emit hub->update_vevodara_press(std::isfinite(weight) ? std::round(weight) : 0.0);
}

void StatusReactions::onWorkState(int state)
{
    QmlSignal *hub = QmlSignal::get_instance();
    m_nWorkState = state;
    emit hub->update_vevodara_EmergencyForm(state == 2);
    if (state != 0) {
        // A running cycle counts as operator activity for the idle sleep.
        BaseModule::deliver(kMotion, QStringLiteral("VevOdaraSerial##ResetE05Count"));
        emit hub->update_vevodara_workui(true);
        return;
    }
    if (m_nFlagProductAdd == 1 && parameter(QStringLiteral("m_nUseSeparateCounter"), "0") == "1") {
        m_nFlagProductAdd = 0;
        const int segments = parameter(QStringLiteral("m_nSegmentCount"), "2").toInt();
        const int current = parameter(QStringLiteral("m_nCurCountIndex"), "0").toInt();
        int next = 0;
        if (current == 0)
            next = 1;
        else if (current > 0 && current < segments - 1)
            next = current + 1;
        GlobalPara::get_instance()->set_table_para(
            QStringLiteral("General"), QStringLiteral("m_nCurCountIndex"), QString::number(next));
        const QString seconds =
            parameter(QStringLiteral("m_nDestTimer%1").arg(next + 1), next == 0 ? "0" : "1");
        BaseModule::deliver(kMotion, QStringLiteral("VevOdaraSerial##set_DestTimer##") + seconds);
        if (runIndexChanged)
            runIndexChanged(next);
        qCDebug(lcSerial) << "emit update_runIndex"
                          << "nCurCountIndex=" << next;
    }
    emit hub->update_vevodara_workui(false);
}

void StatusReactions::onProductionCounter(int value)
{
    // A piece is a step of one of the controller's counter. The step is taken from the value the
    // controller last reported, not from the panel's total: after a jump or a restart of the
    // controller from 0 the two differ for good, and every later piece must still count. The
    // jump itself is not pieces, so the panel's total grows by one per step, whatever the
    // controller's counter reads.
    const int last = m_nLastCounter >= 0 ? m_nLastCounter : m_nProductionCount;
    m_nLastCounter = value;
    if (value > 0 && value == last + 1) {
        ++m_nProductionCount;
        m_nFlagProductAdd = 1;
        BaseModule::deliver(kMotion, QStringLiteral("VevOdaraSerial##UpdateProductionData##") +
                                         QString::number(m_nProductionCount));
    }
    emit QmlSignal::get_instance()->update_vevodara_workcount(value);
}
