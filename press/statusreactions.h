#pragma once

#include "controllerprotocol.h"

#include <QVector>

#include <functional>

// What the panel does with one decoded status line of the controller: shows the values, turns
// the strain-gauge reading into a weight (with its hold-off after a cycle and alarm E04), counts
// pressed pieces and advances the timer segment. It owns no port and no timer, so every rule
// here can be exercised line by line.
class StatusReactions
{
public:
    static constexpr qint64 kPressureAlarmBelow = 8400000; // readings below: gauge broken (E04)
    static constexpr int kHoldOffTickMs = 500;

    // The two effects that belong to the link: its own signal and its hold-off timer.
    std::function<void(int index)> runIndexChanged;
    std::function<void()> startHoldOff;
    // Called once a line's fields have all been taken in.
    std::function<void()> lineApplied;

    void apply(const QVector<ControllerProtocol::StatusField> &fields);
    // One tick of the pressure hold-off; true when it is over and the timer can stop.
    bool holdOffTick();

    // Controller values as last decoded, and the state of the reactions.
    int m_nActTemperature = 30;
    int m_nAmbientTemperature = 30;
    int m_nHumidity = 30;
    qint64 m_nPressADC = 0;
    qint64 m_nTareValue = 8407686;
    double m_dADCratio = 0.000113392;
    // Pieces the panel has counted in total.
    int m_nProductionCount = 0;
    int m_nFlagProductAdd = 0;
    int m_nStartE04Timer = 0;
    int m_nE04Counter = 0;
    int m_nStopDetectE04 = 0;
    // The controller's own counter as last reported; below 0 until the first report, when the
    // panel's total stands in for it.
    int m_nLastCounter = -1;
    // The countdown as last reported: its fall to 0 is the end of a cycle.
    int m_nLastRemaining = 0;
    // The work state as last reported: 0 at rest, 1 pressing, 2 emergency stop.
    int m_nWorkState = 0;

private:
    void onRemaining(int seconds);
    void onPressure(qint64 reading);
    void onWorkState(int state);
    void onProductionCounter(int value);
};
