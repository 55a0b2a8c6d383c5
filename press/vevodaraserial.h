#pragma once

#include "basemodule.h"
#include "controllerprotocol.h"
#include "statusreactions.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSerialPort>
#include <QStringList>

class QTimer;

// The serial link to the press's controller board. It sends the lines the process module queues,
// one per send tick and each until the controller acknowledges it, polls the controller's status
// between batches and turns each status line into hub signals.
class VevOdaraSerial : public BaseModule
{
    Q_OBJECT
public:
    static constexpr int kQueueSlots = 200;
    // A controller that sends without line feeds must not grow the accumulator without limit:
    // past this many characters the partial line is dropped and decoding resumes after the next
    // line feed. A real status line is well under 200 characters.
    static constexpr int kMaxReceiveChars = 1024;
    // Resends of one line before the controller counts as not answering (about a second).
    static constexpr int kMaxResends = 10;
    // Without a status line or an acknowledgement for this long the controller is not answering.
    static constexpr int kSilenceMs = 2000;
    // Written bytes that leave the port for this long mean the line is stuck: a link fault. Well
    // under the 15 s of the board's watchdog, which the same thread feeds.
    static constexpr int kStallMs = 3000;
    // After a stalled port was closed it is tried again this often.
    static constexpr int kReopenMs = 2000;
    // A controller that reports a destination or a pressing time other than the panel's for this
    // long is written the panel's value again, at most once per this time.
    static constexpr int kConvergeMs = 1000;
    // On destruction, lines already handed to the port get at most this long to leave it.
    static constexpr int kDrainOnCloseMs = 500;

    explicit VevOdaraSerial(const QString &name = QStringLiteral("VevOdaraSerial"));
    ~VevOdaraSerial() override;

    void init() override;
    void handle_cmd(QString cmd) override;

    // "/dev/ttyS3", or the device named by TAVRIO_SERIAL_PORT (a pseudo-terminal in development).
    static QString portName();

    int OpenSerial();
    void CloseSerial();
    // The names of the serial ports there are (only the stand-in off the panel).
    static QStringList availablePortNames();
    QStringList get_portnamelist();
    void DataSend(const QString &text);
    void StartSetTimer();
    void StopReadTimer();

    // Stores framed lines in the queue and switches the receive handler to acknowledgements. A
    // write of a setting takes the place of a waiting write of the same register unless an action
    // (start, stop, sleep, beep, counter reset) lies between them; everything else goes after the
    // lines already there, in order. When the 200 slots are full the oldest waiting line that is
    // not the newest write of its register goes; the newest value of every register always stays.
    // Returns the number of the given lines that are queued.
    int enqueue(const QStringList &framedLines);
    // Between the panel's idle sleep of the controller and its wake-up the controller is not
    // corrected towards the set-points.
    void setAsleep(bool asleep) { m_bAsleep = asleep; }
    // The receive handler: one received chunk, already read from the port.
    void handleReceived(const QString &chunk);

    QSerialPort *serial = nullptr;
    bool m_bIsSerialOpen = false;
    QString m_receiveData;
    QString m_bufferGCodeList[kQueueSlots];
    QString m_sCurrentSendCode;
    QTimer *m_SetTimer = nullptr;
    QTimer *m_ReadTimer = nullptr;
    QTimer *m_E04timer = nullptr;
    int m_nStartSet = 100;
    int m_nStartRead = 200;
    int m_nMaxRetries = 10;
    QMutex m_ComMutex;

    // Queue counters. One link exists, so they are plain members.
    double m_dSizeGCode = 0;
    int m_nSendBufferIndex = 0;
    double m_dRunOkGCode = 0;
    int m_nRun = 0;

    // The reactions to status lines, and under their usual names the controller values they
    // keep, which the process module reads and sets.
    StatusReactions m_status;
    int &m_nActTemperature = m_status.m_nActTemperature;
    int &m_nAmbientTemperature = m_status.m_nAmbientTemperature;
    int &m_nHumidity = m_status.m_nHumidity;
    qint64 &m_nPressADC = m_status.m_nPressADC;
    qint64 &m_nTareValue = m_status.m_nTareValue;
    double &m_dADCratio = m_status.m_dADCratio;
    int &m_nProductionCount = m_status.m_nProductionCount;
    int &m_nFlagProductAdd = m_status.m_nFlagProductAdd;
    int &m_nStartE04Timer = m_status.m_nStartE04Timer;
    int &m_nE04Counter = m_status.m_nE04Counter;
    int &m_nStopDetectE04 = m_status.m_nStopDetectE04;

    // Resends of the current line so far.
    int m_nResends = 0;
    // The controller acknowledges every copy it receives, in order. A line counts as
    // acknowledged only by the acknowledgement that follows those owed to earlier copies, so a
    // late answer to a resent copy never passes for the next line's.
    qint64 m_nCopiesSent = 0;
    qint64 m_nAcksReceived = 0;
    qint64 m_nAckNeeded = 0;
    // The current line was resent kMaxResends times: the batch waits and the poll runs until the
    // controller answers again.
    bool m_bBatchWaiting = false;
    // No status line and no acknowledgement for kSilenceMs.
    bool m_bNotAnswering = false;
    QTimer *m_SilenceTimer = nullptr;
    QTimer *m_ReopenTimer = nullptr;

    // How many partial lines were dropped for growing past kMaxReceiveChars.
    int m_nDroppedPartials = 0;

    // The set-points the controller must end up with: what the panel last queued for each, and
    // what the controller last reported. A report is forgotten when a write of the register goes
    // out, until the next status line.
    struct Watched
    {
        explicit Watched(int r) : reg(r) {}
        int reg;
        bool decided = false;
        double value = 0;
        bool reported = false;
        double report = 0;
        QElapsedTimer divergedSince; // invalid while the two agree
        bool differs() const
        {
            return decided && reported && !qFuzzyCompare(report + 1, value + 1);
        }
    };
    Watched m_watched[2] = {Watched(ControllerProtocol::DestTemperature),
                            Watched(ControllerProtocol::DestTime)};
    // Lines that go out before the next queued one (the panel's set-points before a start the
    // controller would otherwise run with values it forgot).
    QStringList m_priorityLines;

signals:
    void update_runIndex(int nIndex);

public slots:
    void SetTimer_update();
    void ReadTimer_update();
    void E04Timer_update();
    void DataReceived();

private:
    void Qml_cmd(const QString &cmd);
    void setupPort();
    void handleStatusLine(const QString &line);
    void sendCopy();
    void waitForAnswer();
    void resumeBatch();
    void heardFromController();
    void onSilence();
    void onPortError(QSerialPort::SerialPortError error);
    void linkFault(const QString &why, bool reopen);
    void dropLostPort();
    void writeOpenState(bool open);
    int waitingWriteOf(int reg) const;
    void append(const QString &line);
    void takeNextLine();
    void noteDecided(const QString &line);
    void noteReported(const QVector<ControllerProtocol::StatusField> &fields);
    void converge();
    QStringList correctionLines(bool onlyLong) const;
    bool queueIdle() const;

    QElapsedTimer m_lastDrain; // since the port last took written bytes
    bool m_bReopenAfterFault = false;
    bool m_bAsleep = false;
    bool m_bCorrecting = false;     // a correction episode is under way (logged once)
    QElapsedTimer m_lastCorrection; // since the panel last wrote a correction
};
