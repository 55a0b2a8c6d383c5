/*
 * Drives the press controller from the panel. Commands from the screens and from the serial link's
 * status handling arrive as tagged strings and become batches of controller lines; every line is
 * checked against the set-point limits before it is queued on the link. init() must run first: it
 * creates the link, opens the port, starts the idle timer, opens the cycle history and holds all
 * batches for a start pause so that the start-up set-points go out first. Pieces the link reports
 * are written to the ini parameters and to a per-day production file, and the idle sleep state and
 * pressure calibration are kept here and handed to the link.
 */
#include "vevodaramotion.h"
#include "presslog.h"

#include "board.h"
#include "commandstring.h"
#include "controllerprotocol.h"
#include "cyclehistory.h"
#include "cyclerecorder.h"
#include "paths.h"
#include "productionrecords.h"
#include "qmlsignal.h"
#include "setpointlimits.h"
#include "vevodaraserial.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace {
// The ini section that every parameter written here goes to.
const QString kGeneral = QStringLiteral("General");
// Appended directly to m_strTechPath with no separator added, as in check_lockfile and
// delete_productini.
const QString kProductionFolder = QStringLiteral("Production");
const QString kProductionFile = QStringLiteral("ProductionCount.ini");
} // namespace

using namespace ControllerProtocol;

// The tech path is set here and set again in init().
VevOdaraMotion::VevOdaraMotion(const QString &name)
    : BaseModule(name), m_strTechPath(Paths::dataFolder(QStringLiteral("Config/TechLibrary")))
{
    setLogCategory(lcMotion());
    // The panel's Ethernet port has a fixed address. Nothing waits for it: a port that is slow
    // to take the address must not hold up the start.
    Board::instance().startBash(QStringLiteral("ifconfig eth0 192.168.0.11 netmask 255.255.255.0"),
                                [](const Board::Result &result) {
                                    // The result is only logged; start-up goes on whatever the
                                    // command returns.
                                    if (result.exitCode != 0)
                                        qCWarning(lcMotion) << "fixed address not set, exit code"
                                                            << result.exitCode;
                                });
}

// The idle timer and the link have no parent, so they are deleted here; the timer goes first so it
// cannot fire into a deleted link.
VevOdaraMotion::~VevOdaraMotion()
{
    // The link lets the lines already written leave the port before it closes.
    delete m_timerE05;
    delete m_pVevOdaraSerial;
    // m_recorder exists only after init(), so the history is closed only when init() opened it.
    if (m_recorder)
        CycleHistory::get_instance()->close();
}

QString VevOdaraMotion::historyFile()
{
    // The cycle history database sits in the config folder.
    return Paths::configDir() + QStringLiteral("history.db");
}

void VevOdaraMotion::init()
{
    m_strTechPath = Paths::dataFolder(QStringLiteral("Config/TechLibrary"));

    // Stale locks go before anything can open or write the record file.
    check_lockfile(m_strTechPath + kProductionFolder, QStringLiteral("ProductionCount"));
    create_productini();

    m_pVevOdaraSerial = new VevOdaraSerial();
    // The link's timers and signals run on the thread that calls init().
    m_pVevOdaraSerial->moveToThread(QThread::currentThread());
    m_pVevOdaraSerial->init();

    // OpenSerial() returns 0 on success; the screens get 1 for an open port and 0 otherwise.
    emit m_trans->update_tportstate(OpenSerial() == 0 ? 1 : 0);

    // Each tick counts toward the idle sleep; see timer_update_E05.
    m_timerE05 = new QTimer();
    connect(m_timerE05, &QTimer::timeout, this, &VevOdaraMotion::timer_update_E05);
    m_timerE05->start(m_nTimeLenE05);

    connect(m_pVevOdaraSerial, &VevOdaraSerial::update_runIndex, this,
            &VevOdaraMotion::update_runIndex);

    // Every cycle on record. The history is read and written on a thread of its own.
    CycleHistory::get_instance()->open(historyFile());
    m_recorder = std::make_unique<CycleRecorder>(CycleHistory::get_instance(), m_strTechPath);
    // After each status line the recorder gets a snapshot of work state, remaining seconds, actual
    // temperature and the controller's counter.
    m_pVevOdaraSerial->setLineApplied([this] {
        const StatusReactions &status = m_pVevOdaraSerial->status();
        m_recorder->onStatus({status.m_nWorkState, status.m_nLastRemaining,
                              status.m_nActTemperature, status.m_nLastCounter});
    });
    // The recorder sees every alarm on the hub, including the 0 that timer_update_E05 emits on
    // each tick before the idle limit.
    connect(m_trans, &QmlSignal::update_vevodara_ErrorMsg, this,
            [this](int code) { m_recorder->onAlarm(code); });
    connect(m_trans, &QmlSignal::update_vevodara_noanswer, this,
            [this](bool silent) { m_recorder->onNoAnswer(silent); });

    // A missing date reads as "0" and gives an invalid date, so the first recordPiece after that
    // takes it for a new day and starts today's count from 0.
    m_curDate = QDate::fromString(try_get_ini_para(QStringLiteral("m_curDate"), "0"),
                                  QStringLiteral("yyyy-MM-dd"));
    m_nTodayProduNum = try_get_ini_para(QStringLiteral("m_nTodayProduNum"), "0").toInt();

    // The controller takes its set-points a second after start. The lines are read now, as
    // they stand at the end of start-up, and the second runs on a timer so that the screens come
    // up meanwhile; batches asked for during it are held and follow the start-up batch in order.
    emit m_trans->update_file_trans_progress(0);
    const QString startupLines = setParaLines();
    // Set before the pause starts, so any runBatch meanwhile lands in m_heldBatches.
    m_bHoldBatches = true;
    QTimer::singleShot(m_nStartPauseMs, this, [this, startupLines] {
        // Cleared before the start-up batch runs, or runBatch would hold that batch too.
        m_bHoldBatches = false;
        runBatch(startupLines);
        resetIdle();
        // The held list is copied and emptied first; the held batches then run in the order they
        // were asked for.
        const QStringList held = m_heldBatches;
        m_heldBatches.clear();
        for (const QString &text : held)
            runBatch(text);
    });
}

int VevOdaraMotion::OpenSerial()
{
    // Opening on purpose overrides a close still pending.
    if (m_closeTimer)
        m_closeTimer->stop();
    // Without a link (before init) the result is -1, which callers treat as not open.
    return m_pVevOdaraSerial ? m_pVevOdaraSerial->OpenSerial() : -1;
}

// Repeated calls restart the same single-shot timer, so the pause counts from the last call; the
// timer is created once and owned by this module.
void VevOdaraMotion::CloseSerial()
{
    // The port closes after a pause in which the send tick goes on, so that lines just queued
    // still reach the controller; the screens keep running meanwhile.
    if (!m_closeTimer) {
        m_closeTimer = new QTimer(this);
        m_closeTimer->setSingleShot(true);
        connect(m_closeTimer, &QTimer::timeout, this, [this] {
            if (m_pVevOdaraSerial)
                m_pVevOdaraSerial->CloseSerial();
            // After the port closes, the screens and the ini both record it as closed.
            emit m_trans->update_tportstate(0);
            set_ini_para(QStringLiteral("m_nSerialisOpen"), QStringLiteral("0"), kGeneral);
            set_ini_para(QStringLiteral("m_nCardConnectStd"), QStringLiteral("0"), kGeneral);
        });
    }
    m_closeTimer->start(m_nStopPauseMs);
}

void VevOdaraMotion::EnumPortName()
{
    if (!m_pVevOdaraSerial)
        return;
    const QStringList names = m_pVevOdaraSerial->get_portnamelist();
    // The count and each name as m_sPortName_0 up to count minus one.
    set_ini_para(QStringLiteral("m_nSerialTotalNum"), QString::number(names.size()), kGeneral);
    for (int i = 0; i < names.size(); ++i)
        set_ini_para(QStringLiteral("m_sPortName_%1").arg(i), names.at(i), kGeneral);
    emit m_trans->update_tportname(names);
}

// Runs the text through encodeBatch twice: once to split it into line bodies, and once, after each
// body has been checked, to frame what is left. A refused body is dropped and a clamped one
// replaced, both with a note in the log; for example "$102=1500" goes out as "$102=999".
void VevOdaraMotion::RunGcode(const QString &text)
{
    // Set-points reach this point from files anyone can edit; none leaves out of range.
    QStringList unframed;
    // Only the unframed bodies are used here; the framed result of this pass is discarded.
    ControllerProtocol::encodeBatch(text, &unframed);
    QString confined;
    for (const QString &body : qAsConst(unframed)) {
        const SetpointLimits::Checked checked = SetpointLimits::check(body);
        if (!checked.note.isEmpty())
            wlog(checked.note);
        if (!checked.body.isEmpty())
            confined += checked.body + QLatin1Char('\n');
    }
    QStringList bodies;
    const QStringList framed = ControllerProtocol::encodeBatch(confined, &bodies);
    for (int i = 0; i < bodies.size(); ++i)
        qCDebug(lcMotion).noquote()
            << "tBufferGCodeList" << i << "/" << bodies.size() << bodies.at(i);
    // Callers reach this only through runBatch, which returns early without a link.
    m_pVevOdaraSerial->enqueue(framed);
}

void VevOdaraMotion::runBatch(const QString &text)
{
    if (!m_pVevOdaraSerial)
        return;
    // True only during the start pause set up in init().
    if (m_bHoldBatches) {
        m_heldBatches << text;
        return;
    }
    // No poll goes between the batch's lines; the first of them waits for the next send tick,
    // which leaves the controller its pause after the last poll.
    m_pVevOdaraSerial->StopReadTimer();
    RunGcode(text); // queuing switches the link to acknowledgements
    m_pVevOdaraSerial->StartSetTimer();
}

// The ini holds °C; for example 180 becomes 1800 tenths. As a side effect m_nTempUp is set to 1
// when the target is at or above the link's actual temperature, and to 0 without a link.
QString VevOdaraMotion::destinationLine()
{
    // The controller works in tenths of a degree.
    const double tenths =
        try_get_ini_para(QStringLiteral("m_nDestTemperature"), "0").toDouble() * 10;
    const bool heating = m_pVevOdaraSerial && tenths >= m_pVevOdaraSerial->actTemperature();
    set_para(QStringLiteral("m_nTempUp"), heating ? QStringLiteral("1") : QStringLiteral("0"),
             kGeneral);
    return batchLine(DestTemperature, formatReal(tenths));
}

QString VevOdaraMotion::realPara(const char *name) const
{
    // A missing parameter goes out as 0.
    return ControllerProtocol::formatReal(try_get_ini_para(QLatin1String(name), "0").toDouble());
}

// The destination, the pressing time and the temperature correction: what the controller
// needs to heat and press as the operator set it.
QString VevOdaraMotion::setPointLines()
{
    // Always the single timer m_nDestTimer, unlike setParaLines, which takes the first segment's
    // timer when counting is separate.
    const int seconds = try_get_ini_para(QStringLiteral("m_nDestTimer"), "0").toInt();
    const QString text = destinationLine() + batchLine(DestTime, seconds) +
                         batchLine(TemperatureOffset, realPara("m_dTemperatureOffset"));
    qCDebug(lcMotion).noquote() << text;
    return text;
}

QString VevOdaraMotion::setParaLines()
{
    // With separate counting the cycle starts on segment 1, so its timer m_nDestTimer1 is sent.
    const bool separate =
        try_get_ini_para(QStringLiteral("m_nUseSeparateCounter"), "0").toInt() == 1;
    const int seconds =
        try_get_ini_para(
            separate ? QStringLiteral("m_nDestTimer1") : QStringLiteral("m_nDestTimer"), "0")
            .toInt();
    // Adds the two regulation values to the set-points sent on wake-up.
    return destinationLine() + batchLine(DestTime, seconds) +
           batchLine(TemperatureOffset, realPara("m_dTemperatureOffset")) +
           batchLine(OvershootP, realPara("m_dTempPID_P")) +
           batchLine(FullPowerDifference, realPara("m_dTempPID_S"));
}

void VevOdaraMotion::setPara()
{
    emit m_trans->update_file_trans_progress(0);
    runBatch(setParaLines());
    resetIdle();
}

// Zero, negative or non-numeric seconds send nothing. The status handling advances to segment 0
// with a default of "0" when its timer is missing, and that value is dropped here.
void VevOdaraMotion::setDestTimer(const Command &command, bool clearPieceFlag)
{
    if (!command.has(2))
        return;
    bool ok = false;
    const int seconds = command.at(1).toInt(&ok);
    if (!ok || seconds <= 0)
        return;
    qCDebug(lcMotion) << "nDestTimer:" << command.at(1);
    // Only the operator route passes true; the status route passes false.
    if (clearPieceFlag && m_pVevOdaraSerial)
        m_pVevOdaraSerial->clearPieceFlag();
    runBatch(batchLine(DestTime, seconds));
    resetIdle();
}

// Below kIdleTicks each tick emits code 0; from then on every tick emits 5 and calls idleSleep(1)
// through Qml_cmd. The counter keeps rising until resetIdle or idleSleep(0) sets it to 0.
void VevOdaraMotion::timer_update_E05()
{
    if (m_nTimeOutE05 < kIdleTicks) {
        emit m_trans->update_vevodara_ErrorMsg(0);
    } else {
        emit m_trans->update_vevodara_ErrorMsg(5);
        Qml_cmd(QStringLiteral("E05##1"));
    }
    ++m_nTimeOutE05;
}

// n of 0 wakes the press: the counter is cleared and the set-points are sent again, even if it was
// awake. Any other n sends the sleep line only on the first call; later calls leave text empty.
void VevOdaraMotion::idleSleep(int n)
{
    QString text;
    if (n == 0) {
        m_nTimeOutE05 = 0;
        text = setPointLines();
        m_nE05Std = 0;
    } else if (m_nE05Std == 0) {
        text = batchLine(Sleep, 1);
        qCDebug(lcMotion).noquote() << "E05 sleep:" << text;
        m_nE05Std = 1;
    }
    if (m_pVevOdaraSerial)
        m_pVevOdaraSerial->setAsleep(m_nE05Std == 1);
    runBatch(text); // an empty batch only restarts the poll
}

// Called after every operator change of a set-point; only when the press sleeps does it send the
// set-points again to wake it.
void VevOdaraMotion::resetIdle()
{
    m_nTimeOutE05 = 0;
    if (m_nE05Std == 1) {
        runBatch(setPointLines());
        m_nE05Std = 0;
        if (m_pVevOdaraSerial)
            m_pVevOdaraSerial->setAsleep(false);
    }
}

// "0" tares the gauge with the current reading; any other value spans it with the calibration
// weight from the ini.
void VevOdaraMotion::calibratePressure(const QString &which)
{
    if (!m_pVevOdaraSerial)
        return;
    const qint64 reading = m_pVevOdaraSerial->pressReading();
    if (which == QLatin1String("0")) {
        set_ini_para(QStringLiteral("m_nTareValue"), QString::number(reading), kGeneral);
        m_pVevOdaraSerial->setTareValue(reading);
        return;
    }
    const qint64 tare = try_get_ini_para(QStringLiteral("m_nTareValue"), "0").toLongLong();
    const double weight = try_get_ini_para(QStringLiteral("m_dCalibWeight"), "0").toDouble();
    // The 0.05 matches the one added when a reading becomes a weight, so the calibration reading
    // reads back as the weight. Example: weight 100.05 and reading minus tare 882000 gives 100 /
    // 882000.
    const double ratio = (weight - 0.05) / static_cast<double>(reading - tare);
    // reading equal to tare divides by zero: infinity, or NaN when the weight is also 0.05.
    if (!std::isfinite(ratio)) {
        // No load on the gauge since the tare: a ratio from that would turn every later
        // reading into nonsense, so the old calibration stays.
        wlog(QStringLiteral("span calibration skipped: reading %1 equals the tare").arg(reading));
        return;
    }
    // Six significant digits; the link gets the same rounded value that the ini stores.
    const QString text = QString::number(ratio, 'g', 6);
    set_ini_para(QStringLiteral("m_dADCratio"), text, kGeneral);
    m_pVevOdaraSerial->setADCratio(text.toDouble());
}

QString VevOdaraMotion::productionFile() const
{
    return m_strTechPath + kProductionFolder + QLatin1Char('/') + kProductionFile;
}

// total is the panel's running count from the link; today's count restarts at 0 when the date
// changes, so the first piece on a new day stores 1.
void VevOdaraMotion::recordPiece(const QString &total)
{
    set_ini_para(QStringLiteral("m_nProductionCount"), total, kGeneral);
    const QDate today = QDate::currentDate();
    if (m_curDate != today) {
        m_nTodayProduNum = 0;
        m_curDate = today;
        set_ini_para(QStringLiteral("m_curDate"), today.toString(QStringLiteral("yyyy-MM-dd")),
                     kGeneral);
    }
    ++m_nTodayProduNum;
    set_ini_para(QStringLiteral("m_nTodayProduNum"), QString::number(m_nTodayProduNum), kGeneral);
    // The key uses the same "yyyy/MM/dd" format that trim parses, so these days count toward the
    // limit.
    set_path_fp_para(m_strTechPath, kProductionFolder, kProductionFile,
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd")),
                     QString::number(m_nTodayProduNum));
    ProductionRecords::trim(productionFile());
}

void VevOdaraMotion::create_productini()
{
    // An existing record file keeps its days.
    ProductionRecords::createEmpty(productionFile());
    Board::instance().openToAll(BoardPaths::techLibrary());
}

void VevOdaraMotion::delete_productini()
{
    ProductionRecords::deleteAll(m_strTechPath + kProductionFolder);
}

void VevOdaraMotion::check_lockfile(const QString &dirPath, const QString &baseName)
{
    ProductionRecords::removeStaleLocks(dirPath, baseName);
}

// Zeroes the count in the ini, here and in the link, empties the record folder and recreates an
// empty file, then clears the controller's counter and shows 0.
void VevOdaraMotion::clearCount()
{
    set_ini_para(QStringLiteral("m_nProductionCount"), QStringLiteral("0"), kGeneral);
    m_nTodayProduNum = 0;
    if (m_pVevOdaraSerial)
        m_pVevOdaraSerial->setProductionCount(0);
    set_ini_para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("0"), kGeneral);
    delete_productini();
    create_productini();
    // The recorder is told before the controller's counter is cleared.
    if (m_recorder)
        m_recorder->onCounterCleared();
    runBatch(batchLine(ProductionCounter, 0));
    emit m_trans->update_vevodara_workcount(0);
}

// Commands are routed by their tag; any other tag is ignored.
void VevOdaraMotion::handle_cmd(QString cmd)
{
    const Command command(cmd);
    if (command.tag() == QLatin1String("Qml")) {
        Qml_cmd(command.remainder());
        if (command.at(1) == QLatin1String("autostop"))
            qCDebug(lcMotion).noquote() << "qml-autostop" << cmd;
    } else if (command.tag() == QLatin1String("VevOdaraSerial")) {
        Serial_cmd(command.remainder());
    }
}

void VevOdaraMotion::Serial_cmd(const QString &cmd)
{
    // These commands come from the status handling through BaseModule::deliver.
    const CommandTable table = {
        {QStringLiteral("UpdateProductionData"),
         [this](const Command &c) {
             recordPiece(c.at(1));
         }},
        {QStringLiteral("ResetE05Count"),
         [this](const Command &) {
             resetIdle();
         }},
        {QStringLiteral("set_DestTimer"),
         [this](const Command &c) {
             setDestTimer(c, false);
         }},
    };
    table.dispatch(cmd);
}

void VevOdaraMotion::Qml_cmd(const QString &cmd)
{
    const CommandTable table = {
        {QStringLiteral("set_para"),
         [this](const Command &) {
             setPara();
         }},
        {QStringLiteral("set_temperature"),
         [this](const Command &) {
             // The temperature correction goes with each new destination.
             runBatch(destinationLine() +
                      batchLine(TemperatureOffset, realPara("m_dTemperatureOffset")));
             resetIdle();
         }},
        {QStringLiteral("set_time"),
         [this](const Command &) {
             runBatch(batchLine(DestTime,
                                try_get_ini_para(QStringLiteral("m_nDestTimer"), "0").toInt()));
             resetIdle();
         }},
        {QStringLiteral("set_DestTimer"),
         [this](const Command &c) {
             setDestTimer(c, true);
         }},
        {QStringLiteral("ChangeMaterialPara"),
         [this](const Command &c) {
             // The time is passed on as written, but it is one value: a line break in it must
             // not start a line of its own.
             QString seconds = c.at(2);
             seconds.remove(QRegularExpression(QStringLiteral("\\s")));
             // The material's temperature is in °C and goes out in tenths.
             runBatch(batchLine(DestTemperature, formatReal(c.toDouble(1) * 10)) +
                      batchLine(DestTime, seconds));
         }},
        {QStringLiteral("autostart"),
         [this](const Command &) {
             runBatch(batchLine(StartCycle));
             // The screens show the full time at once, before the controller reports its
             // countdown.
             emit m_trans->update_cur_act_heat_second(
                 try_get_ini_para(QStringLiteral("m_nDestTimer"), "0").toInt());
         }},
        {QStringLiteral("autostop"),
         [this](const Command &) {
             // The stop is recorded before the stop line is queued.
             if (m_recorder)
                 m_recorder->onOperatorStop();
             runBatch(batchLine(StopCycle));
             emit m_trans->update_print_stopwork();
         }},
        {QStringLiteral("run_Bee"),
         [this](const Command &) {
             runBatch(batchLine(Beep, 1));
         }},
        {QStringLiteral("CountBee"),
         [this](const Command &c) {
             // Only "true" turns the beep on; anything else sends 0.
             runBatch(batchLine(CountBeep, c.at(1) == QLatin1String("true") ? 1 : 0));
         }},
        {QStringLiteral("clearcount"),
         [this](const Command &) {
             clearCount();
         }},
        {QStringLiteral("E05"),
         [this](const Command &c) {
             // The idle timer sends 1 here; 0 wakes the press.
             idleSleep(c.toInt(1));
         }},
        {QStringLiteral("ResetE05Count"),
         [this](const Command &) {
             resetIdle();
         }},
        {QStringLiteral("CalibPressure"),
         [this](const Command &c) {
             calibratePressure(c.at(1));
         }},
        {QStringLiteral("speeker"),
         [](const Command &) {
             // The trailing "&" lets the sound play in the background.
             Board::instance().start(QStringLiteral("aplay %1 &").arg(BoardPaths::alarmSound()));
         }},
        {QStringLiteral("set_backimg"),
         [this](const Command &c) {
             qCDebug(lcMotion) << "backimg name:" << c.at(1);
             emit m_trans->update_vevodara_Backimg(c.at(1));
         }},
        {QStringLiteral("set_FirstOnTemper"),
         [this](const Command &) {
             emit m_trans->update_vevodara_FirstOnTemper();
         }},
        {QStringLiteral("delete_counter"),
         [this](const Command &c) {
             // The count is passed on unchanged as this module's own signal.
             emit update_delete_counter(c.toInt(1));
         }},
    };
    table.dispatch(cmd);
}
