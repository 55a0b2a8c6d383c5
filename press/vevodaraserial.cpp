#include "vevodaraserial.h"
#include "presslog.h"

#include "board.h"
#include "commandstring.h"
#include "qmlsignal.h"

#include <QDebug>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QTextCodec>
#include <QTimer>

namespace {
const QString kGeneral = QStringLiteral("General");
// Read what the line delivers at once; the handler keeps only the last complete line.
constexpr qint64 kReadBufferBytes = 64 * 1024;
} // namespace

VevOdaraSerial::VevOdaraSerial(const QString &name) : BaseModule(name)
{
    setLogCategory(lcSerial());
    setupPort();
    vlog(QStringLiteral("参数管理VevOdaraSerial注册完成"));
}

VevOdaraSerial::~VevOdaraSerial()
{
    if (serial && serial->isOpen()) {
        // The last lines handed to the port (a stop just before the end) must leave it: only
        // what is still unread goes. The wait ends as soon as they are written.
        if (m_bIsSerialOpen && serial->bytesToWrite() > 0)
            serial->waitForBytesWritten(kDrainOnCloseMs);
        serial->clear(QSerialPort::Input);
        serial->close();
    }
    m_nRun = 0;
    set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0"), kGeneral);
    delete m_SetTimer;
    delete m_ReadTimer;
    delete m_E04timer;
    delete m_SilenceTimer;
    delete m_ReopenTimer;
}

void VevOdaraSerial::setupPort()
{
    if (!serial) {
        serial = new QSerialPort(this);
        connect(serial, &QSerialPort::errorOccurred, this, &VevOdaraSerial::onPortError);
    }
    emit m_trans->update_tportstate(0);
    if (QTextCodec *codec = QTextCodec::codecForName("System"))
        QTextCodec::setCodecForLocale(codec);
}

void VevOdaraSerial::init()
{
    m_status.m_nProductionCount =
        try_get_ini_para(QStringLiteral("m_nProductionCount"), "0").toInt();
    m_status.m_dADCratio =
        try_get_ini_para(QStringLiteral("m_dADCratio"), "0.000113392").toDouble();
    m_status.m_nTareValue =
        try_get_ini_para(QStringLiteral("m_nTareValue"), "8407686").toLongLong();
    if (!m_E04timer) {
        m_E04timer = new QTimer();
        connect(m_E04timer, &QTimer::timeout, this, &VevOdaraSerial::E04Timer_update);
    }
    m_status.runIndexChanged = [this](int index) {
        emit update_runIndex(index);
    };
    m_status.startHoldOff = [this] {
        m_E04timer->start(StatusReactions::kHoldOffTickMs);
    };
    if (!m_SilenceTimer) {
        // Armed from the start: a controller that never answers (or no port at all) is shown.
        m_SilenceTimer = new QTimer();
        m_SilenceTimer->setSingleShot(true);
        connect(m_SilenceTimer, &QTimer::timeout, this, &VevOdaraSerial::onSilence);
        m_SilenceTimer->start(kSilenceMs);
    }
    if (!m_ReopenTimer) {
        m_ReopenTimer = new QTimer();
        connect(m_ReopenTimer, &QTimer::timeout, this, [this] {
            // A device that no longer opens is gone: no more tries.
            if (!m_bIsSerialOpen && OpenSerial() != 0)
                m_ReopenTimer->stop();
        });
    }
}

QString VevOdaraSerial::portName()
{
    const QString device = qEnvironmentVariable("TAVRIO_SERIAL_PORT");
    if (!device.isEmpty())
        return device;
    // Through the board layer: off the panel "/dev" is a folder of the home, so a development
    // run never writes to a serial port of the machine it runs on.
    return Board::instance().path(BoardPaths::serialPort());
}

void VevOdaraSerial::writeOpenState(bool open)
{
    const QString flag = open ? QStringLiteral("1") : QStringLiteral("0");
    set_ini_para(QStringLiteral("m_nSerialisOpen"), flag, kGeneral);
    set_ini_para(QStringLiteral("m_nCardConnectStd"), flag, kGeneral);
}

int VevOdaraSerial::OpenSerial()
{
    if (serial && m_bIsSerialOpen) {
        serial->clear();
        serial->close();
    }

    const QStringList ports = availablePortNames();
    set_ini_para(QStringLiteral("m_nSerialTotalNum"), QString::number(ports.size()), kGeneral);
    for (int i = 0; i < ports.size(); ++i) {
        set_ini_para(QStringLiteral("m_sPortName_%1").arg(i), ports.at(i), kGeneral);
        vlog(QStringLiteral("串口：") + ports.at(i));
    }
    // Kept for the screens and written back unchanged; the controller is always on one device.
    const QString configured = try_get_ini_para(QStringLiteral("m_sPortName"), "COM3");
    vlog(QStringLiteral("m_sPortName ") + configured);

    serial->setPortName(portName());
    serial->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serial->setParity(QSerialPort::NoParity);
    serial->setDataBits(QSerialPort::Data8);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    switch (try_get_ini_para(QStringLiteral("m_nStopBit"), "0").toInt() + 1) {
    case 2:
        serial->setStopBits(QSerialPort::TwoStop);
        break;
    case 3:
        serial->setStopBits(QSerialPort::OneAndHalfStop);
        break;
    default:
        serial->setStopBits(QSerialPort::OneStop);
        break;
    }

    if (!serial->open(QIODevice::ReadWrite)) {
        elog(QStringLiteral("串口打开失败！") + ' ' + serial->portName() + ' ' +
             serial->errorString());
        writeOpenState(false);
        emit m_trans->update_tportstate(0);
        m_bIsSerialOpen = false;
        return -1;
    }
    vlog(QStringLiteral("串口打开成功！") + ' ' + serial->portName());
    emit m_trans->update_tportstate(1);
    set_ini_para(QStringLiteral("m_nCardConnectStd"), QStringLiteral("1"), kGeneral);
    set_ini_para(QStringLiteral("m_sPortName"), configured, kGeneral);
    set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("1"), kGeneral);
    serial->clearError();
    serial->clear();
    m_bIsSerialOpen = true;
    if (m_ReopenTimer)
        m_ReopenTimer->stop();
    m_lastDrain.start();
    connect(serial, &QSerialPort::readyRead, this, &VevOdaraSerial::DataReceived,
            Qt::UniqueConnection);
    connect(
        serial, &QSerialPort::bytesWritten, this, [this] { m_lastDrain.start(); },
        Qt::UniqueConnection);
    serial->setReadBufferSize(kReadBufferBytes);
    if (!m_SetTimer) {
        m_SetTimer = new QTimer();
        connect(m_SetTimer, &QTimer::timeout, this, &VevOdaraSerial::SetTimer_update);
    }
    if (!m_ReadTimer) {
        m_ReadTimer = new QTimer();
        connect(m_ReadTimer, &QTimer::timeout, this, &VevOdaraSerial::ReadTimer_update);
    }
    return 0;
}

void VevOdaraSerial::CloseSerial()
{
    if (serial) {
        if (m_bIsSerialOpen) {
            serial->clear();
            serial->close();
        }
    }
    m_bIsSerialOpen = false;
    if (m_ReopenTimer)
        m_ReopenTimer->stop(); // closed on purpose: stays closed
    emit m_trans->update_tportstate(0);
}

void VevOdaraSerial::onPortError(QSerialPort::SerialPortError error)
{
    // A hang-up or a vanished device (adapter pulled, pseudo-terminal closed) shows as a
    // resource error, or as a read or write error on the dead descriptor. The port is closed
    // once, outside the port's own notification, so the panel neither spins on the dead
    // descriptor nor blocks; OpenSerial can open it again.
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError &&
        error != QSerialPort::WriteError)
        return;
    if (!m_bIsSerialOpen)
        return;
    // The device is gone: it stays closed until it is opened again on purpose. (Off the panel
    // its name may soon belong to another program's terminal.)
    linkFault(serial->errorString(), false);
}

void VevOdaraSerial::linkFault(const QString &why, bool reopen)
{
    elog(QStringLiteral("串口断开: ") + why);
    m_bIsSerialOpen = false;
    m_bReopenAfterFault = reopen;
    QMetaObject::invokeMethod(this, &VevOdaraSerial::dropLostPort, Qt::QueuedConnection);
}

void VevOdaraSerial::dropLostPort()
{
    if (m_bIsSerialOpen)
        return; // opened again meanwhile
    if (serial->isOpen()) {
        // Unsent bytes go: closing a terminal with output pending waits for it to drain.
        serial->clear();
        serial->close();
    }
    m_receiveData.clear();
    writeOpenState(false);
    emit m_trans->update_tportstate(0);
    if (m_ReopenTimer && m_bReopenAfterFault)
        m_ReopenTimer->start(kReopenMs);
}

QStringList VevOdaraSerial::availablePortNames()
{
    if (Board::instance().isSimulated()) {
        // Off the panel the machine's own terminals are not the press's ports: the only port is
        // the controller's stand-in, when it is there. Walking every terminal of a development
        // machine through udev would also cost tens of milliseconds at every start.
        const QString device = portName();
        if (!QFileInfo::exists(device))
            return {};
        return {QSerialPort(device).portName()};
    }
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

QStringList VevOdaraSerial::get_portnamelist()
{
    QStringList names;
    for (const QString &name : availablePortNames()) {
        QSerialPort probe(name);
        if (probe.open(QIODevice::ReadWrite)) {
            names << name;
            vlog(QStringLiteral("串口号：") + name);
            probe.close();
        }
    }
    return names;
}

void VevOdaraSerial::DataSend(const QString &text)
{
    if (!m_bIsSerialOpen)
        return;
    // The port writes in the background as the line takes the bytes; nothing here waits for
    // it, because this thread also feeds the board's watchdog. A port that has taken nothing
    // for kStallMs while bytes wait is stuck: it is closed like a hang-up and tried again.
    if (serial->bytesToWrite() == 0) {
        m_lastDrain.start();
    } else if (m_lastDrain.elapsed() > kStallMs) {
        // The device is still there; it is tried again until it opens.
        linkFault(QStringLiteral("the port does not take written bytes"), true);
        return;
    }
    qCDebug(lcSerial).noquote() << "tx" << text.trimmed();
    serial->write(text.toLocal8Bit());
}

void VevOdaraSerial::StartSetTimer()
{
    // A line in flight stays current and is sent again until the controller acknowledges it:
    // a new batch must not make the panel forget a set-point the controller may not have. Nor
    // does it start the line's resends afresh: a controller that does not answer is found out
    // after SendQueue::kMaxResends whatever the operator does meanwhile, and the poll goes on.
    if (m_bBatchWaiting) {
        // The controller is not answering: the new lines wait with the rest and the status keeps
        // being asked for, so the screen learns when it answers again.
        m_nRun = 0;
        if (m_ReadTimer && !m_ReadTimer->isActive())
            m_ReadTimer->start(m_nStartRead);
        return;
    }
    // A running send tick keeps its pace: restarting it on every batch would hold the queue
    // back for as long as the operator keeps tapping.
    if (m_SetTimer && !m_SetTimer->isActive())
        m_SetTimer->start(m_nStartSet);
}

void VevOdaraSerial::StopReadTimer()
{
    if (m_ReadTimer && !m_bBatchWaiting)
        m_ReadTimer->stop();
}

void VevOdaraSerial::enqueue(const QStringList &framedLines)
{
    for (const QString &line : framedLines)
        noteDecided(line);
    QStringList leftOut;
    m_queue.push(framedLines, &leftOut);
    for (const QString &line : qAsConst(leftOut))
        wlog(QStringLiteral("send queue full: %1 left out").arg(line.trimmed()));
    m_nRun = m_bBatchWaiting ? 0 : 1;
}

void VevOdaraSerial::noteDecided(const QString &line)
{
    const int reg = ControllerProtocol::writtenRegister(line);
    for (Watched &w : m_watched) {
        if (w.reg == reg) {
            w.decided = true;
            w.value = ControllerProtocol::writtenValue(line).toDouble();
            w.divergedSince.invalidate();
        }
    }
}

void VevOdaraSerial::noteReported(const QVector<ControllerProtocol::StatusField> &fields)
{
    for (const ControllerProtocol::StatusField &f : fields) {
        for (Watched &w : m_watched) {
            if (w.reg == f.reg) {
                w.reported = true;
                w.report = f.real();
            }
        }
    }
}

bool VevOdaraSerial::queueIdle() const
{
    return m_queue.idle() && !m_bBatchWaiting;
}

QStringList VevOdaraSerial::correctionLines(bool onlyLong) const
{
    QStringList lines;
    for (const Watched &w : m_watched) {
        if (!w.differs())
            continue;
        if (onlyLong && (!w.divergedSince.isValid() || w.divergedSince.elapsed() <= kConvergeMs))
            continue;
        lines << ControllerProtocol::frame(
            ControllerProtocol::writeBody(static_cast<ControllerProtocol::Register>(w.reg),
                                          ControllerProtocol::formatReal(w.value)));
    }
    return lines;
}

void VevOdaraSerial::converge()
{
    // Only once everything the panel queued has gone out: until then the controller's report
    // may simply be older than the panel's last write.
    if (!queueIdle() || m_bAsleep) {
        for (Watched &w : m_watched)
            w.divergedSince.invalidate();
        return;
    }
    bool anyDiffers = false;
    for (Watched &w : m_watched) {
        if (!w.differs()) {
            w.divergedSince.invalidate();
            continue;
        }
        anyDiffers = true;
        if (!w.divergedSince.isValid())
            w.divergedSince.start();
    }
    if (!anyDiffers) {
        if (m_bCorrecting)
            vlog(QStringLiteral("the controller has the panel's set-points again"));
        m_bCorrecting = false;
        return;
    }
    if (m_lastCorrection.isValid() && m_lastCorrection.elapsed() < kConvergeMs)
        return;
    const QStringList lines = correctionLines(true);
    if (lines.isEmpty())
        return;
    if (!m_bCorrecting) {
        QStringList what;
        for (const Watched &w : m_watched) {
            if (w.differs())
                what << QStringLiteral("$%1=%2 instead of %3")
                            .arg(w.reg)
                            .arg(ControllerProtocol::formatReal(w.report),
                                 ControllerProtocol::formatReal(w.value));
        }
        wlog(QStringLiteral("the controller reports %1: writing the panel's set-points again")
                 .arg(what.join(QStringLiteral(", "))));
        m_bCorrecting = true;
    }
    m_lastCorrection.start();
    StopReadTimer();
    enqueue(lines);
    StartSetTimer();
}

void VevOdaraSerial::setPointsBeforeAStart()
{
    if (m_queue.awaitingAck() || m_queue.hasFirstLines())
        return;
    static const QString start =
        ControllerProtocol::batchLine(ControllerProtocol::StartCycle).trimmed() + QLatin1Char('*');
    if (!m_queue.nextLine().startsWith(start))
        return;
    // A controller that forgot its set-points (a restart, a lost line) would run the cycle with
    // what it has now, down to a 0-second press: the panel's values go first.
    const QStringList lines = correctionLines(false);
    if (lines.isEmpty())
        return;
    wlog(QStringLiteral("the controller's set-points differ from the panel's before a start: %1 "
                        "written first")
             .arg(lines.join(QString()).trimmed().replace('\n', ' ')));
    m_queue.sendFirst(lines);
}

void VevOdaraSerial::SetTimer_update()
{
    setPointsBeforeAStart();
    const SendQueue::Tick tick = m_queue.tick();
    switch (tick.step) {
    case SendQueue::Step::Send: {
        // What the controller reported of this register is history once the write is out.
        const int reg = ControllerProtocol::writtenRegister(tick.line);
        for (Watched &w : m_watched) {
            if (w.reg == reg)
                w.reported = false;
        }
        DataSend(tick.line);
        break;
    }
    case SendQueue::Step::Resend:
        DataSend(tick.line);
        break;
    case SendQueue::Step::GaveUp:
        waitForAnswer();
        break;
    case SendQueue::Step::Drained:
        m_nRun = 0;
        m_receiveData.clear(); // a half acknowledgement is no start of a status line
        if (m_SetTimer)
            m_SetTimer->stop();
        if (m_ReadTimer)
            m_ReadTimer->start(m_nStartRead);
        qCDebug(lcSerial) << "DataSendList.count=" << m_queue.size()
                          << "DataSendList.index=" << m_queue.nextIndex();
        break;
    }
}

void VevOdaraSerial::waitForAnswer()
{
    // The controller has not acknowledged the line for SendQueue::kMaxResends ticks. Resending it
    // for ever would also stop the status poll, and with it the emergency stop, the error codes and
    // the temperature on the screen. The line stays current; the poll runs, and the first status
    // line the controller answers with sends the rest of the batch again.
    wlog(QStringLiteral("no acknowledgement of %1 after %2 resends; polling until the "
                        "controller answers")
             .arg(m_queue.current().trimmed())
             .arg(m_queue.resends()));
    m_bBatchWaiting = true;
    m_nRun = 0;
    m_receiveData.clear();
    if (m_SetTimer)
        m_SetTimer->stop();
    if (m_ReadTimer)
        m_ReadTimer->start(m_nStartRead);
}

void VevOdaraSerial::resumeBatch()
{
    m_bBatchWaiting = false;
    m_queue.resume();
    m_nRun = 1;
    if (m_ReadTimer)
        m_ReadTimer->stop();
    if (m_SetTimer)
        m_SetTimer->start(m_nStartSet);
}

void VevOdaraSerial::heardFromController()
{
    if (m_SilenceTimer)
        m_SilenceTimer->start(kSilenceMs);
    if (m_bNotAnswering) {
        m_bNotAnswering = false;
        emit m_trans->update_vevodara_noanswer(false);
    }
}

void VevOdaraSerial::onSilence()
{
    if (m_bNotAnswering)
        return;
    m_bNotAnswering = true;
    wlog(QStringLiteral("the controller does not answer"));
    emit m_trans->update_vevodara_noanswer(true);
}

void VevOdaraSerial::ReadTimer_update()
{
    DataSend(QString::fromLatin1(ControllerProtocol::kStatusRequest));
}

void VevOdaraSerial::DataReceived()
{
    QString chunk;
    while (m_bIsSerialOpen && serial->bytesAvailable() > 0)
        chunk += QString::fromUtf8(serial->readAll());
    if (!chunk.isEmpty())
        handleReceived(chunk);
}

void VevOdaraSerial::handleReceived(const QString &chunk)
{
    qCDebug(lcSerial).noquote() << "rx" << chunk.trimmed();
    m_receiveData += chunk;
    if (m_nRun == 1) {
        // Each acknowledgement answers one copy sent, however the reads cut them: several in one
        // read are several, and one split into "i" and "k" is one.
        const int acks = m_receiveData.count(QLatin1String("ik"));
        if (acks > 0) {
            heardFromController();
            m_queue.acknowledge(acks);
        }
        const bool halfAck = m_receiveData.endsWith(QLatin1Char('i'));
        m_receiveData.clear();
        if (halfAck)
            m_receiveData = QStringLiteral("i");
        return;
    }
    QString line;
    const bool complete = ControllerProtocol::takeLastLine(m_receiveData, &line);
    if (m_receiveData.size() > kMaxReceiveChars) {
        m_receiveData.clear();
        ++m_nDroppedPartials;
    }
    if (complete)
        handleStatusLine(line);
}

void VevOdaraSerial::handleStatusLine(const QString &line)
{
    QVector<ControllerProtocol::StatusField> fields;
    if (!ControllerProtocol::parseStatusLine(line, &fields))
        return;
    // The controller answers in order: with its status line every acknowledgement still owed
    // to an earlier copy has arrived or never will.
    m_queue.answeredAll();
    heardFromController();
    m_status.apply(fields);
    noteReported(fields);
    if (m_bBatchWaiting)
        resumeBatch();
    else
        converge();
}

void VevOdaraSerial::E04Timer_update()
{
    if (m_status.holdOffTick())
        m_E04timer->stop();
}

void VevOdaraSerial::handle_cmd(QString cmd)
{
    static const CommandTable table = {
        {QStringLiteral("importFile"), nullptr},       {QStringLiteral("exportFile"), nullptr},
        {QStringLiteral("tranFileToArm"), nullptr},    {QStringLiteral("getFileFromArm"), nullptr},
        {QStringLiteral("Tcp_FileTransfer"), nullptr}, {QStringLiteral("ComTcpClient"), nullptr},
        {QStringLiteral("delete_material"), nullptr},
    };
    const Command command(cmd);
    if (command.tag() == QLatin1String("Qml")) {
        Qml_cmd(command.remainder());
        return;
    }
    if (command.tag() == QLatin1String("HalconFRJ")) {
        const Command sub(command.remainder());
        if (sub.tag() == QLatin1String("VisionPos")) {
            // The vision position of machines with a camera; this press has none but keeps it.
            set_local_para(QStringLiteral("m_nVisionX"), QString::number(int(sub.toDouble(1))));
            set_local_para(QStringLiteral("m_nVisionY"), QString::number(int(sub.toDouble(2))));
            set_local_para(QStringLiteral("m_nVisionAngle"), QString::number(int(sub.toDouble(3))));
            set_local_para(QStringLiteral("m_nVisionOk"), QString::number(sub.toInt(4)));
        }
        return;
    }
    table.dispatch(command); // the rest have no effect here
}

void VevOdaraSerial::Qml_cmd(const QString &cmd)
{
    const Command command(cmd);
    const CommandTable table = {
        {QStringLiteral("OpenSerial"),
         [this](const Command &) {
             OpenSerial();
         }},
        {QStringLiteral("CloseSerial"),
         [this](const Command &) {
             CloseSerial();
         }},
        {QStringLiteral("DataSend"),
         [this](const Command &c) {
             DataSend(c.remainder());
         }},
        {QStringLiteral("update_UIValue"),
         [this](const Command &) {
             emit m_trans->update_cur_act_temperature(m_status.m_nActTemperature);
             emit m_trans->update_vevodara_ambienttemp(m_status.m_nAmbientTemperature);
             emit m_trans->update_vevodara_humidity(m_status.m_nHumidity);
             // Last, so that a screen built while the controller is silent shows no values.
             if (m_bNotAnswering)
                 emit m_trans->update_vevodara_noanswer(true);
         }},
        {QStringLiteral("fresh_parameter"),
         [](const Command &) {
             emit QmlSignal::get_instance()->qml_fresh_parameter();
         }},
    };
    table.dispatch(command);
}
