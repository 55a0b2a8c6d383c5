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

    // Stores framed lines in the queue after the ones already there and switches the receive
    // handler to acknowledgements. When the 200 slots would overflow, queued writes that a later
    // write of the same register supersedes are left out, then the oldest lines; the newest lines
    // always get in. Returns the number of the given lines that are queued.
    int enqueue(const QStringList &framedLines);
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

    QElapsedTimer m_lastDrain; // since the port last took written bytes
    bool m_bReopenAfterFault = false;
};
