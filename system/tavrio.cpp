/*
 * Implements the system-service module. It routes incoming commands through two tag tables: m_tags
 * for the first field, and m_qml for what follows the "Qml" tag. The handlers drive the progress
 * timer, folder choice, software and language updates, the clock, key beeps, volume and
 * brightness. init writes startup ini values and starts the watchdog, then defers afterStart to
 * the event loop, which links window frames to the health report and shows the last software
 * update's verdict. A language update runs LanguagePack on its own thread and reports back on this
 * object's thread. Serial calls are forwarded by name to the process module.
 */
#include "tavrio.h"
#include "systemlog.h"

#include "baseparameter.h"
#include "board.h"
#include "devicefixups.h"
#include "languagepack.h"
#include "machineclock.h"
#include "messagebox.h"
#include "panelcontrols.h"
#include "qmlsignal.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMetaObject>
#include <QProcess>
#include <QTime>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {
// Empty by default, so askForFolder shows the Qt dialog; set_folder_chooser replaces it for every
// Tavrio.
Tavrio::FolderChooser g_folderChooser;

QString askForFolder(const QString &title, const QString &start)
{
    if (g_folderChooser)
        return g_folderChooser(title, start);
    // The dialog returns an empty string on cancel, which chooseFolder treats as keeping the start
    // folder.
    return QFileDialog::getExistingDirectory(nullptr, title, start, QFileDialog::ShowDirsOnly);
}

// The module that callProcessModule looks up with get_module and calls by method name.
const QString kProcessModule = QStringLiteral("VevOdaraMotion");

// A display switch: the display page sends "true" or "false", older callers "1" or "0"; as a
// number "true" would read 0 and switching a value on would report it off.
int showSwitch(const QString &value)
{
    if (value == QLatin1String("true"))
        return 1;
    if (value == QLatin1String("false"))
        return 0;
    // Examples: "true" and "1" give 1; a text that is not a number gives 0.
    return value.toInt();
}

// Checked at compile time: the 10000 ms clock read-back must end within the watchdog's time-out.
static_assert(MachineClock::kHwclockTimeoutMs < Watchdog::kTimeoutSeconds * 1000,
              "a clock read-back must not outlast the watchdog");
} // namespace

const QString Tavrio::kUpdateProgram = BoardPaths::updateProgram();

void Tavrio::set_folder_chooser(FolderChooser chooser)
{
    g_folderChooser = std::move(chooser);
}

Tavrio::Tavrio(const QString &name) : BaseModule(name)
{
    setLogCategory(lcTavrio());
    // The beep pulse is a single-shot timer whose time-out switches the beeper off; keyBeep starts
    // it on each press.
    m_beepPulse.setSingleShot(true);
    m_beepPulse.setInterval(kBeepPulseMs);
    connect(&m_beepPulse, &QTimer::timeout, this, [] { PanelControls::setBeeper(false); });
    connect(&m_progress, &ProgressTimer::fileProgress, m_trans,
            &QmlSignal::update_file_trans_progress);
    connect(&m_progress, &ProgressTimer::photoProgress, m_trans,
            &QmlSignal::update_takephoto_trans_progress);

    // Only CommunicateMge passes true, so only its start message may choose the progress kind; the
    // other two transfer tags keep the current kind.
    m_tags = {
        {QStringLiteral("dxf_thumbnali"),
         [this](const Command &c) {
             send_cmd(QStringLiteral("cad_2d"), QStringLiteral("dxf_thumbnali##") + c.at(1));
         }},
        {QStringLiteral("CommunicateMge"),
         [this](const Command &c) {
             progressCommand(Command(c.remainder()), true);
         }},
        {QStringLiteral("Tcp_FileTransfer"),
         [this](const Command &c) {
             progressCommand(Command(c.remainder()), false);
         }},
        {QStringLiteral("ComTcpClient"),
         [this](const Command &c) {
             progressCommand(Command(c.remainder()), false);
         }},
        {QStringLiteral("Qml"),
         [this](const Command &c) {
             qmlCommand(c.remainder());
         }},
    };

    // These tags are listed with a handler that does nothing, so their commands are accepted and
    // ignored.
    const auto nothing = [](const Command &) {
    };
    m_qml = {
        {QStringLiteral("start_takephoto_progress"),
         [this](const Command &c) {
             startProgress(c, true);
         }},
        {QStringLiteral("stop_takephoto_progress"),
         [this](const Command &) {
             stop_timer_progress();
         }},
        {QStringLiteral("set_importPath"),
         [this](const Command &) {
             chooseFolder(QStringLiteral("m_strUpdatePath"));
         }},
        {QStringLiteral("set_UDiskPath"),
         [this](const Command &) {
             chooseFolder(QStringLiteral("m_strUDiskPath"));
         }},
        {QStringLiteral("update_QZLaser"),
         [this](const Command &) {
             checkUpdateFile();
         }},
        {QStringLiteral("get_QZLaser"),
         [this](const Command &) {
             send_cmd(QStringLiteral("communicate_mge"), QStringLiteral("Tavrio##get_QZLaser"));
         }},
        {QStringLiteral("sendfile"), nothing},
        {QStringLiteral("createGcode"), nothing},
        {QStringLiteral("saveGcodeAs"), nothing},
        {QStringLiteral("Range"), nothing},
        {QStringLiteral("Bee"),
         [this](const Command &c) {
             keyBeep(c.at(1));
         }},
        {QStringLiteral("update_sys"),
         [this](const Command &) {
             updateSoftware();
         }},
        {QStringLiteral("update_lang"),
         [this](const Command &) {
             updateLanguage();
         }},
        {QStringLiteral("openPDF"),
         [this](const Command &c) {
             // The panel shows documents itself, in its viewer page; no program is run.
             if (c.at(1).isEmpty())
                 return;
             vlog(QStringLiteral("openPDF ") + c.at(1));
             emit m_trans->update_open_pdf(c.at(1));
         }},
        {QStringLiteral("GetMachineTime"),
         [this](const Command &) {
             emit m_trans->update_MachineTime(MachineClock::now());
         }},
        {QStringLiteral("SetMachineTime"),
         [this](const Command &c) {
             setMachineTime(c.at(1));
         }},
        {QStringLiteral("SetShowTempl"),
         [this](const Command &c) {
             // The two display switches go through showSwitch, so both "true" and "1" turn them
             // on.
             emit m_trans->update_showTempl(showSwitch(c.at(1)));
         }},
        {QStringLiteral("SetShowHumidy"),
         [this](const Command &c) {
             emit m_trans->update_showHumidy(showSwitch(c.at(1)));
         }},
        {QStringLiteral("SetVolume"),
         [this](const Command &c) {
             setVolume(c.toInt(1));
         }},
        {QStringLiteral("SetBright"),
         [this](const Command &c) {
             setBright(c.toInt(1));
         }},
    };
}

// m_langUpdate is cleared when the thread finishes, so only an update that is still running is
// waited for.
Tavrio::~Tavrio()
{
    // Only at the end of the program: a language update still copying finishes its files first.
    if (m_langUpdate)
        m_langUpdate->wait();
    m_progress.stop();
    // The watchdog stops feeding but stays open: only closedog stops it in order.
}

void Tavrio::init()
{
    DeviceFixups::fixNoAudioOutput();

    // The time-out is first written as "0", so a watchdog that does not open leaves 0 rather than
    // a value from an earlier run; the descriptor, -1 when not opened, is recorded as well.
    set_ini_para(QStringLiteral("test_watchdog_timeout"), QStringLiteral("0"));
    m_watchdog.start();
    if (m_watchdog.descriptor() != -1)
        set_ini_para(QStringLiteral("test_watchdog_timeout"),
                     QString::number(m_watchdog.timeoutSeconds()));
    set_ini_para(QStringLiteral("test_watchdog_return"), QString::number(m_watchdog.descriptor()));

    PanelControls::setBeeper(false);

    set_ini_para(QStringLiteral("m_nUserType"), QStringLiteral("0"));
    set_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("4"));
    set_ini_para(QStringLiteral("m_nNeedSetPara"), QStringLiteral("1"));
    set_ini_para(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("1"));
    set_ini_para(QStringLiteral("m_sUpdFile"), QStringLiteral("VeskorUltra"));

    // A missing brightness gives 100; a value that is not a number reads 0, which drives the
    // display value to 200.
    setBright(try_get_ini_para(QStringLiteral("m_nBright"), QStringLiteral("100")).toInt());

    DeviceFixups::cleanErrorLogs();

    // A status line decoded: the controller answers.
    connect(m_trans, &QmlSignal::update_cur_act_temperature, &m_health,
            &HealthReport::controllerAnswered);
    // A zero-delay single shot runs afterStart from the event loop, after init has returned.
    QTimer::singleShot(0, this, &Tavrio::afterStart);
}

void Tavrio::afterStart()
{
    // The window's frames, by the signal's name: the module knows windows, not the scene graph
    // that draws them, so the back end links no Qt Quick.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // The signal is looked up by name, and UniqueConnection keeps a window from being linked
        // twice.
        if (window->metaObject()->indexOfSignal("frameSwapped()") >= 0)
            connect(window, SIGNAL(frameSwapped()), &m_health, SLOT(frameShown()),
                    Qt::UniqueConnection);
    }
    const UpdateReport::Verdict verdict = UpdateReport::takeVerdict();
    const QString text = verdictText(verdict);
    if (!text.isEmpty())
        showMessage(text);
}

QString Tavrio::verdictText(const UpdateReport::Verdict &verdict)
{
    const QString &kind = verdict.kind;
    if (kind == QLatin1String("updated"))
        return tr("软件已更新到 %1").arg(verdict.version);
    if (kind == QLatin1String("signature"))
        return tr("升级文件签名无效,未升级");
    if (kind == QLatin1String("rolled-back"))
        return tr("新版本无法启动,已恢复 %1").arg(verdict.version);
    if (kind == QLatin1String("architecture"))
        return tr("升级文件不适用于本机,未升级");
    if (kind == QLatin1String("older"))
        return tr("升级文件不比当前版本 %1 新,未升级").arg(verdict.version);
    if (kind == QLatin1String("missing"))
        return tr("升级文件不存在，请检查.");
    if (kind == QLatin1String("failed"))
        return tr("升级失败,软件仍为 %1").arg(verdict.version);
    // An unknown or empty kind gives an empty text, and afterStart then shows nothing.
    return QString();
}

void Tavrio::handle_cmd(QString cmd)
{
    m_tags.dispatch(cmd);
}

void Tavrio::qmlCommand(const QString &remainder)
{
    m_qml.dispatch(remainder);
}

void Tavrio::progressCommand(const Command &command, bool withKind)
{
    const QString verb = command.tag();
    // Any other verb under the transfer tags is ignored.
    if (verb == QLatin1String("start_sendfile_progress"))
        startProgress(command, withKind);
    else if (verb == QLatin1String("stop_sendfile_progress") ||
             verb == QLatin1String("stop_takephoto_progress"))
        stop_timer_progress();
}

void Tavrio::startProgress(const Command &command, bool withKind)
{
    if (withKind)
        m_progress.setKind(command.count() >= 4 ? command.toInt(3) : ProgressTimer::FileTransfer);
    start_timer_progress(command.toDouble(1), command.toDouble(2));
}

void Tavrio::start_timer_progress(double start, double end)
{
    m_progress.start(start, end);
}

void Tavrio::stop_timer_progress()
{
    m_progress.stop();
}

void Tavrio::showMessage(const QString &info)
{
    MessageBox::showInfo(info);
}

void Tavrio::chooseFolder(const QString &key)
{
    QString start = try_get_ini_para(key, QStringLiteral("D:\\"));
    // A stored "0" counts as unset and is replaced by the default start folder.
    if (start == QLatin1String("0"))
        start = QStringLiteral("D:\\");
    QString chosen = askForFolder(tr("文件路径"), start);
    // On cancel the start folder is still written back, and the parameter refresh is still
    // emitted.
    if (chosen.isEmpty())
        chosen = start;
    set_ini_para(key, chosen);
    emit m_trans->qml_fresh_parameter();
}

void Tavrio::checkUpdateFile()
{
    const QString folder =
        try_get_ini_para(QStringLiteral("m_strUpdatePath"), QStringLiteral("D:/"));
    // Only the file's existence is checked here; communicate_mge receives the full path.
    const QString file = folder + QStringLiteral("/QZLaser.upd");
    if (!QFileInfo::exists(file)) {
        showMessage(tr("QZLaser.upd升级程序不在%1目录下").arg(folder));
        return;
    }
    send_cmd(QStringLiteral("communicate_mge"), QStringLiteral("Tavrio##update_QZLaser##") + file);
}

void Tavrio::updateSoftware()
{
    // The update program may take longer than the watchdog's time-out.
    closedog();
    // The watchdog is closed before the start, so it stays closed even when the program does not
    // start.
    Board &board = Board::instance();
    // It hands the update on and must not end with the panel, which ends right after asking.
    if (!board.startDetached(kUpdateProgram))
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("update program did not start: ") + kUpdateProgram;
    if (board.isSimulated())
        startSimulatedUpdate();
}

void Tavrio::startSimulatedUpdate()
{
    Board &board = Board::instance();
    // Without the maker's public key no bundle could pass: the simulated update then runs only
    // where a developer put a key.
    const QString key = SimulatedBoard::root() + QStringLiteral("/usr/share/tavrio/update-key.pem");
    // Without the key file nothing is started, and only a warning is logged.
    if (!QFileInfo::exists(key)) {
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("simulated update not run: no maker's key at ") + key;
        return;
    }
    // The update program sees the simulated board's root: the stick, the maker's key under
    // usr/share/tavrio/, the verdict in this panel's own Log/.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVRIO_UPDATE_ROOT"), SimulatedBoard::root());
    env.insert(QStringLiteral("TAVRIO_UPDATE_PROJECT"), board.path(BoardPaths::installFolder()));
    env.insert(QStringLiteral("TAVRIO_UPDATE_SIMULATE"), SimulatedBoard::journalPath());
    env.insert(QStringLiteral("TAVRIO_UPDATE_ARCH"), QStringLiteral("armhf"));
    QProcess update;
    // The tool's path is fixed at build time by the TAVRIO_UPDATE_TOOL macro.
    update.setProgram(QStringLiteral(TAVRIO_UPDATE_TOOL));
    update.setArguments({QStringLiteral("install")});
    update.setProcessEnvironment(env);
    update.setStandardOutputFile(QProcess::nullDevice());
    // It outlives the panel, which ends right after asking for the update.
    if (!update.startDetached())
        qCWarning(lcTavrio).noquote() << QStringLiteral("simulated update program did not start");
}

void Tavrio::updateLanguage()
{
    // Only one update runs at a time: a second request is only logged, with no new thread and no
    // second finished signal.
    if (m_langUpdate) {
        qCInfo(lcTavrio) << "update language already running";
        return;
    }
    auto pack = std::make_shared<LanguagePack>();
    // The outcome starts as NoStick and is written on the worker thread; the finished handler
    // reads it only after that thread has ended.
    auto outcome = std::make_shared<int>(LanguagePack::NoStick);
    m_langUpdate = QThread::create([pack, outcome] { *outcome = pack->update(); });
    // With this as context, the handler runs on this object's thread, queued from the worker.
    connect(m_langUpdate, &QThread::finished, this,
            [this, pack, outcome] { languageUpdated(*outcome, pack->invalidFile()); });
    connect(m_langUpdate, &QThread::finished, m_langUpdate, &QObject::deleteLater);
    m_langUpdate->start();
}

void Tavrio::languageUpdated(int outcome, const QString &invalidFile)
{
    // Clearing first lets the next request start a new update; m_langUpdateResult keeps the last
    // outcome.
    m_langUpdate.clear();
    m_langUpdateResult = outcome;
    switch (outcome) {
    // NoStick shows no message, but lang_update_finished is still emitted for it.
    case LanguagePack::NoStick:
        break;
    case LanguagePack::Failed:
        showMessage(tr("语言包更新失败,请联系售后!"));
        break;
    case LanguagePack::Invalid:
        showMessage(tr("语言包文件%1无效,语言包未更新!").arg(invalidFile));
        break;
    case LanguagePack::Updated:
        showMessage(tr("语言包更新完成,请重新开机!"));
        break;
    }
    emit lang_update_finished(outcome);
}

void Tavrio::keyBeep(const QString &argument)
{
    // Key beeps sound only when m_nEnableBtnBee is non-zero; an unset value counts as 0, which is
    // off.
    if (try_get_ini_para(QStringLiteral("m_nEnableBtnBee"), QStringLiteral("0")).toInt() == 0)
        return;
    // A press restarts the pulse even when one is already running, so the beeper stays on a full
    // kPulse from the latest press.
    if (argument == QLatin1String("1")) {
        PanelControls::setBeeper(true);
        m_beepPulse.start();
        return;
    }
    // A release during the pulse leaves its end to the pulse's timer: every press gives a full
    // pulse.
    if (!m_beepPulse.isActive())
        PanelControls::setBeeper(false);
}

void Tavrio::setMachineTime(const QString &text)
{
    // The try covers only the part of set that runs before it returns; the callbacks run later,
    // outside it.
    try {
        // Only Set shows a message: Refused and NotRecorded stay silent here. The context this
        // keeps the callback from running after this object is gone.
        MachineClock::set(text, this, [this](MachineClock::Outcome outcome, const QString &) {
            if (outcome == MachineClock::Set)
                showMessage(tr("日期时间设置成功"));
        });
    } catch (const std::exception &e) {
        vlog(QStringLiteral("SetMachineTime Failed:") + QString::fromLocal8Bit(e.what()));
    }
}

void Tavrio::setVolume(int volume)
{
    m_para->set_para(QStringLiteral("m_nVolume"), volume);
    PanelControls::setVolume(volume);
    vlog(QStringLiteral("m_nVolume ") +
         try_get_ini_para(QStringLiteral("m_nVolume"), QStringLiteral("0")));
}

void Tavrio::setBright(int brightness)
{
    PanelControls::setBacklight(brightness);
}

void Tavrio::closedog()
{
    m_watchdog.close();
}

void Tavrio::exitSoft() {}

// DirectConnection runs the method on the calling thread, so result is filled before the call
// returns. The result is false when the module is missing or has no invokable method by that name.
bool Tavrio::callProcessModule(const char *method, QGenericReturnArgument result)
{
    BaseModule *module = get_module(kProcessModule);
    if (!module) {
        vlog(QStringLiteral("no module %1 for %2").arg(kProcessModule, QLatin1String(method)));
        return false;
    }
    if (!QMetaObject::invokeMethod(module, method, Qt::DirectConnection, result)) {
        vlog(QStringLiteral("%1 has no operation %2").arg(kProcessModule, QLatin1String(method)));
        return false;
    }
    return true;
}

int Tavrio::openSerial()
{
    // Without the process module nothing was opened: that is a failure, not a success.
    int opened = -1;
    if (!callProcessModule("OpenSerial", Q_RETURN_ARG(int, opened)))
        return -1;
    return opened;
}

void Tavrio::closeSerial()
{
    // The result is left out, so a failure is only logged through vlog.
    callProcessModule("CloseSerial");
}

void Tavrio::refreshPort()
{
    callProcessModule("EnumPortName");
}

void Tavrio::set_cur_cadname(QString strName)
{
    send_cmd(QStringLiteral("cad_2d"), QStringLiteral("tavrio##set_cur_cadname##") + strName);
}

QString Tavrio::get_time() const
{
    // The format ends in a space, so callers can put text straight after the time.
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss "));
}

QString Tavrio::get_time_z() const
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz "));
}

QStringList Tavrio::get_fonts(QString family) const
{
    // family is ignored; the list holds every installed family.
    Q_UNUSED(family)
    return QFontDatabase().families();
}
