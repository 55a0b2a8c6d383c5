#pragma once

#include "basemodule.h"
#include "controllerprotocol.h"
#include "sendqueue.h"
#include "statusreactions.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QStringList>

#include <functional>

class QTimer;

// The serial link to the press's controller board. It sends the lines the process module queues,
// one per send tick and each until the controller acknowledges it, polls the controller's status
// between batches and turns each status line into hub signals.
class VevOdaraSerial : public BaseModule
{
    Q_OBJECT
public:
    // A controller that sends without line feeds must not grow the accumulator without limit:
    // past this many characters the partial line is dropped and decoding resumes after the next
    // line feed. A real status line is well under 200 characters.
    static constexpr int kMaxReceiveChars = 1024;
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

    // Queues framed lines (see SendQueue::push) and switches the receive handler to
    // acknowledgements.
    void enqueue(const QStringList &framedLines);
    // Between the panel's idle sleep of the controller and its wake-up the controller is not
    // corrected towards the set-points.
    void setAsleep(bool asleep) { m_bAsleep = asleep; }
    // The receive handler: one received chunk, already read from the port.
    void handleReceived(const QString &chunk);

    bool isOpen() const { return m_bIsSerialOpen; }
    const QSerialPort *port() const { return serial; }
    // A write batch is under way: the receive handler only looks for acknowledgements.
    bool isWriting() const { return m_nRun == 1; }
    const SendQueue &sendQueue() const { return m_queue; }
    // No status line and no acknowledgement for kSilenceMs.
    bool notAnswering() const { return m_bNotAnswering; }
    // Received text not yet decoded, and how many partial lines were dropped for growing past
    // kMaxReceiveChars.
    int pendingReceiveChars() const { return m_receiveData.size(); }
    int droppedPartials() const { return m_nDroppedPartials; }

    // The controller's values as last decoded, and the reactions' state.
    const StatusReactions &status() const { return m_status; }
    int actTemperature() const { return m_status.m_nActTemperature; }
    qint64 pressReading() const { return m_status.m_nPressADC; }
    // Pressure calibration: the reading of the empty press and the weight per count.
    void setTareValue(qint64 tare) { m_status.m_nTareValue = tare; }
    void setADCratio(double ratio) { m_status.m_dADCratio = ratio; }
    // The panel's total of pieces, from which the controller's counter is followed.
    void setProductionCount(int count) { m_status.m_nProductionCount = count; }
    // Forgets that a piece was just counted (a new pressing time is being set).
    void clearPieceFlag() { m_status.m_nFlagProductAdd = 0; }
    // Called once each status line has been taken in.
    void setLineApplied(std::function<void()> callback)
    {
        m_status.lineApplied = std::move(callback);
    }

signals:
    void update_runIndex(int nIndex);

public slots:
    void SetTimer_update();
    void ReadTimer_update();
    void E04Timer_update();
    void DataReceived();

private:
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

    void Qml_cmd(const QString &cmd);
    void setupPort();
    void handleStatusLine(const QString &line);
    void setPointsBeforeAStart();
    void waitForAnswer();
    void resumeBatch();
    void heardFromController();
    void onSilence();
    void onPortError(QSerialPort::SerialPortError error);
    void linkFault(const QString &why, bool reopen);
    void dropLostPort();
    void writeOpenState(bool open);
    void noteDecided(const QString &line);
    void noteReported(const QVector<ControllerProtocol::StatusField> &fields);
    void converge();
    QStringList correctionLines(bool onlyLong) const;
    bool queueIdle() const;

    QSerialPort *serial = nullptr;
    bool m_bIsSerialOpen = false;
    QString m_receiveData;
    SendQueue m_queue;
    QTimer *m_SetTimer = nullptr;
    QTimer *m_ReadTimer = nullptr;
    QTimer *m_E04timer = nullptr;
    QTimer *m_SilenceTimer = nullptr;
    QTimer *m_ReopenTimer = nullptr;
    int m_nStartSet = 100;
    int m_nStartRead = 200;
    // 1 while a write batch is in progress, 0 while polling.
    int m_nRun = 0;
    // The reactions to status lines and the controller values they keep.
    StatusReactions m_status;
    // The current line was resent SendQueue::kMaxResends times: the batch waits and the poll
    // runs until the controller answers again.
    bool m_bBatchWaiting = false;
    bool m_bNotAnswering = false;
    int m_nDroppedPartials = 0;
    Watched m_watched[2] = {Watched(ControllerProtocol::DestTemperature),
                            Watched(ControllerProtocol::DestTime)};
    QElapsedTimer m_lastDrain; // since the port last took written bytes
    bool m_bReopenAfterFault = false;
    bool m_bAsleep = false;
    bool m_bCorrecting = false;     // a correction episode is under way (logged once)
    QElapsedTimer m_lastCorrection; // since the panel last wrote a correction
};
