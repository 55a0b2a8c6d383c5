#pragma once

#include "historystore.h"

#include <QElapsedTimer>
#include <QString>

class CycleHistory;

// Turns what the panel sees of the controller into one history row per pressing cycle. A cycle
// begins when the controller reports it is pressing; it ends at the first of: the controller back
// at rest (completed when the countdown ran out or the piece counted, else stopped at the press;
// a controller whose counter fell back restarted, which is a power cut), the stop key, the
// emergency stop, an alarm, or the controller falling silent. A cycle closed early by one of the
// latter is not opened again until the controller has been at rest.
class CycleRecorder
{
public:
    struct Status
    {
        int workState = 0; // 0 at rest, 1 pressing, 2 emergency stop
        int remaining = 0; // seconds left of the countdown
        int actTenths = 0; // platen temperature, 0.1 °C
        int counter = -1;  // the controller's piece counter; below 0 until reported
    };

    CycleRecorder(CycleHistory *history, const QString &techPath);

    // One status line, after all its fields were taken in.
    void onStatus(const Status &status);
    void onOperatorStop();
    void onAlarm(int code);
    void onNoAnswer(bool silent);
    // The controller's counter was set to 0 on purpose: not a restart.
    void onCounterCleared();

    bool cycleOpen() const { return m_open; }
    // The set-points, user and material as they stand now (what a cycle begun now would record).
    static CycleRecord current(const QString &techPath);

private:
    void begin(const Status &status);
    void end(const QString &result);
    CycleRecord describe() const;

    CycleHistory *m_history;
    QString m_techPath;
    CycleRecord m_cycle;
    bool m_open = false;
    // A cycle already running when the panel came up was begun unseen (its row, if any, was
    // closed as interrupted): only the next one is recorded.
    bool m_awaitRest = true;
    QElapsedTimer m_elapsed;
    int m_startCounter = -1;
    Status m_last;
};
