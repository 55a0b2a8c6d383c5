/*
 * Follows the controller's status reports and the panel's own events to write one history row per
 * pressing cycle. begin() snapshots the current set-points, user and material from the global
 * parameters and the material's ini file, starts a timer, remembers the piece counter and posts
 * the open row; end() fills in the end fields and posts the finished row. m_last always holds the
 * previous status, which end() uses for temperature and counter. m_awaitRest keeps a cycle that
 * was closed early, or running at start-up, from being opened again before the controller has been
 * at rest.
 */
#include "cyclerecorder.h"
#include "cyclehistory.h"
#include "presslog.h"

#include "baseparameter.h"
#include "inifile.h"

#include <QDateTime>
#include <QDebug>
#include <QUuid>

namespace {
QString parameter(const QString &name, const QString &defaultValue = QString())
{
    return GlobalPara::get_instance()->try_get_para(name, defaultValue);
}
} // namespace

CycleRecorder::CycleRecorder(CycleHistory *history, const QString &techPath)
    : m_history(history), m_techPath(techPath)
{}

CycleRecord CycleRecorder::describe() const
{
    return current(m_techPath);
}

CycleRecord CycleRecorder::current(const QString &techPath)
{
    CycleRecord r;
    r.user = parameter(QStringLiteral("m_curUserName"), QStringLiteral("Guest"));
    r.materialSlot =
        parameter(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0")).toInt();
    r.material = parameter(QStringLiteral("m_strMaterialSelName"));
    r.setTemperature =
        parameter(QStringLiteral("m_nDestTemperature"), QStringLiteral("0")).toDouble();
    r.temperatureUnit =
        parameter(QStringLiteral("m_nCurTemeratureUnit"), QStringLiteral("0")) == QLatin1String("1")
            ? QStringLiteral("F")
            : QStringLiteral("C");
    const bool segmented = parameter(QStringLiteral("m_nUseSeparateCounter"), "0") == "1";
    if (segmented) {
        // Segment count is held to 1..4; with two segments at 30 and 45 seconds, segments reads
        // "30;45".
        const int count = qBound(1, parameter(QStringLiteral("m_nSegmentCount"), "2").toInt(), 4);
        QStringList times;
        for (int i = 1; i <= count; ++i)
            times << parameter(QStringLiteral("m_nDestTimer%1").arg(i), "0");
        r.segments = times.join(QLatin1Char(';'));
        // The index is held to 0..3 and picks m_nDestTimer1 to m_nDestTimer4 as the set time.
        const int index = qBound(0, parameter(QStringLiteral("m_nCurCountIndex"), "0").toInt(), 3);
        r.setSeconds = parameter(QStringLiteral("m_nDestTimer%1").arg(index + 1), "0").toInt();
    } else {
        r.setSeconds = parameter(QStringLiteral("m_nDestTimer"), "0").toInt();
    }
    // The pressure level is kept with the material, not among the set-points.
    const QString folder = techPath + QStringLiteral("MainMaterial/") + r.user + QLatin1Char('/');
    // Slot 3 for user Guest reads techPath + "MainMaterial/Guest/3.ini"; slots 8 and up read the
    // file named after the material under SelfMaterial.
    const QString file =
        r.materialSlot < 8
            ? folder + QString::number(r.materialSlot) + QStringLiteral(".ini")
            : folder + QStringLiteral("SelfMaterial/") + r.material + QStringLiteral(".ini");
    r.pressure = Ini::read(file, QStringLiteral("m_nDestPress"), QStringLiteral("0")).toInt();
    return r;
}

void CycleRecorder::onStatus(const Status &s)
{
    if (m_open) {
        if (s.workState == 2) {
            m_last = s;
            end(QLatin1String(CycleResult::kEmergencyStop));
        } else if (s.workState == 0) {
            // With a start counter of 41, a rest report of 42 counts as completed and one of 0 as
            // a power cut; either needs both counters reported.
            const bool restarted =
                s.counter >= 0 && m_startCounter >= 0 && s.counter < m_startCounter;
            const bool counted = s.counter > m_startCounter && m_startCounter >= 0;
            // Taken from the previous report, before m_last is replaced, since the rest report may
            // no longer show the countdown.
            const bool ranOut = m_last.remaining <= 1;
            // Stored before end() so the row gets the temperature and counter of the rest report.
            m_last = s;
            if (restarted)
                end(QLatin1String(CycleResult::kPowerCut));
            else if (counted || ranOut)
                end(QLatin1String(CycleResult::kCompleted));
            else
                end(QLatin1String(CycleResult::kOperatorStop));
        } else {
            m_last = s;
        }
        return;
    }
    if (s.workState == 0)
        m_awaitRest = false;
    else if (s.workState == 1 && !m_awaitRest)
        begin(s);
    m_last = s;
}

void CycleRecorder::begin(const Status &s)
{
    m_cycle = describe();
    m_cycle.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_cycle.startedMs = QDateTime::currentMSecsSinceEpoch();
    m_cycle.startTemperature = s.actTenths / 10.0;
    m_cycle.result = QLatin1String(CycleResult::kOpen);
    m_startCounter = s.counter;
    m_elapsed.start();
    m_open = true;
    m_history->begin(m_cycle);
    qCDebug(lcMotion) << "cycle" << m_cycle.uid << "begins";
}

void CycleRecorder::end(const QString &result)
{
    // Every way of ending goes through here, so a second ending of the same cycle does nothing.
    if (!m_open)
        return;
    m_open = false;
    m_cycle.endedMs = QDateTime::currentMSecsSinceEpoch();
    // The timer counts milliseconds, so 95500 becomes 95.5 seconds.
    m_cycle.pressedSeconds = m_elapsed.elapsed() / 1000.0;
    m_cycle.endTemperature = m_last.actTenths / 10.0;
    m_cycle.counter = m_last.counter;
    m_cycle.result = result;
    // Anything but the controller coming to rest leaves it pressing, or about to stop: the same
    // cycle must not be opened again.
    m_awaitRest = m_last.workState != 0;
    m_history->finish(m_cycle);
    qCDebug(lcMotion) << "cycle" << m_cycle.uid << "ends:" << result;
}

void CycleRecorder::onOperatorStop()
{
    end(QLatin1String(CycleResult::kOperatorStop));
}

void CycleRecorder::onAlarm(int code)
{
    // Codes outside 1 to 5 leave the cycle running.
    if (code >= 1 && code <= 5)
        end(CycleResult::alarm(code));
}

void CycleRecorder::onNoAnswer(bool silent)
{
    if (silent)
        end(QLatin1String(CycleResult::kNoAnswer));
}

void CycleRecorder::onCounterCleared()
{
    // A rest report of 0 then is no longer taken as a restart, and any count above 0 counts as
    // completed.
    if (m_open)
        m_startCounter = 0;
}
