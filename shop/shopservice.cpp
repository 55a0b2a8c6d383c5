/*
 * Keeps the shop settings in the panel's ini file and feeds the press's state to the ShopPublisher
 * it owns. The constructor wires the controller's signals from the QmlSignal hub to fields and
 * flags, each followed by refresh(). refresh() derives the state word, reads the set-points from
 * the current cycle record and the day's piece count from the parameters, and hands the result to
 * the publisher; a tick does the same for values that change without a signal. save() writes the
 * ini and apply() reconfigures the publisher, whose settings every property reads. A CA
 * certificate is copied from the USB stick on the thread pool, and the connection then restarts.
 */
#include "shopservice.h"

#include "baseparameter.h"
#include "board.h"
#include "cyclehistory.h"
#include "cyclerecorder.h"
#include "inifile.h"
#include "messagebox.h"
#include "panelinfo.h"
#include "paths.h"
#include "qmlsignal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRunnable>
#include <QSysInfo>
#include <QThreadPool>

namespace {
// Key names in shop.ini, shared by load() and save(). Renaming one makes the stored values
// unreadable, and the defaults return.
const QString kEnabled = QStringLiteral("m_bShopEnabled");
const QString kHost = QStringLiteral("m_strShopHost");
const QString kPort = QStringLiteral("m_nShopPort");
const QString kTls = QStringLiteral("m_bShopTls");
const QString kUser = QStringLiteral("m_strShopUser");
const QString kPassword = QStringLiteral("m_strShopPassword");
const QString kPress = QStringLiteral("m_strShopPress");
// Not on the page: for a shop whose page should notice a lost press sooner, and for tests.
const QString kKeepAlive = QStringLiteral("m_nShopKeepAlive");
const QString kConnectTimeout = QStringLiteral("m_nShopConnectTimeoutMs");

// A controller reports a standing alarm in every status line (five a second); the idle check
// clears the alarm every ten seconds and the next line brings it back.
constexpr int kAlarmOverMs = 1500;
// The alarm code that refresh() reports as state "sleep" rather than "alarm"; it still fills the
// alarm field.
constexpr int kSleepAlarm = 5;

// Copies a file on the thread pool and reports the outcome through m_done, on the pool's thread.
class CopyJob : public QRunnable
{
public:
    CopyJob(QString from, QString to, std::function<void(bool)> done)
        : m_from(std::move(from)), m_to(std::move(to)), m_done(std::move(done))
    {}
    void run() override
    {
        // Into a new file, durable, then over the old one: a pulled stick or a power cut leaves
        // the certificate that was there.
        const QString part = m_to + QStringLiteral(".part");
        // QFile::copy does not overwrite, so a part file left by an earlier failure would make the
        // copy fail.
        QFile::remove(part);
        // Files over kMaxBytes are refused before any copying. A missing source has size 0, so it
        // fails in the copy.
        bool ok = QFileInfo(m_from).size() <= kMaxBytes && QFile::copy(m_from, part) &&
                  Ini::syncFile(part);
        if (ok) {
            // QFile::rename does not replace an existing target, hence the removal first.
            QFile::remove(m_to);
            ok = QFile::rename(part, m_to);
            // Syncing the folder makes the rename itself survive a power cut.
            Ini::syncFolder(QFileInfo(m_to).absolutePath());
        } else {
            QFile::remove(part);
        }
        m_done(ok);
    }

private:
    // 1 << 20 is 1048576 bytes.
    static constexpr qint64 kMaxBytes = 1 << 20; // a CA bundle, not a disk image
    QString m_from, m_to;
    std::function<void(bool)> m_done;
};
} // namespace

ShopService::ShopService(const QString &techPath, QObject *parent)
    : QObject(parent), m_techPath(techPath)
{
    connect(&m_publisher, &ShopPublisher::connectedChanged, this, &ShopService::connectedChanged);
    connect(&m_publisher, &ShopPublisher::outage, this,
            [] { MessageBox::showInfo(tr("看板连接失败")); });
    // The history is attached before apply(load()) starts the link, so cycles can flow from the
    // first connection.
    m_publisher.setHistory(CycleHistory::get_instance());

    QmlSignal *hub = QmlSignal::get_instance();
    connect(hub, &QmlSignal::update_cur_act_temperature, this, [this](double t) {
        m_state.temperature = t;
        refresh();
    });
    connect(hub, &QmlSignal::update_cur_act_heat_second, this, [this](int s) {
        m_state.countdown = s;
        refresh();
    });
    connect(hub, &QmlSignal::update_vevodara_workui, this, [this](bool run) {
        m_pressing = run;
        refresh();
    });
    connect(hub, &QmlSignal::update_vevodara_EmergencyForm, this, [this](bool on) {
        m_emergency = on;
        refresh();
    });
    connect(hub, &QmlSignal::update_vevodara_noanswer, this, [this](bool silent) {
        m_silent = silent;
        refresh();
    });
    connect(hub, &QmlSignal::update_vevodara_ErrorMsg, this, &ShopService::onAlarm);
    // The piece count itself is read from the parameters in refresh().
    connect(hub, &QmlSignal::update_vevodara_workcount, this, &ShopService::refresh);
    // Fires once after the last cleared report; a new alarm stops it in onAlarm().
    m_alarmOver.setSingleShot(true);
    m_alarmOver.setInterval(kAlarmOverMs);
    connect(&m_alarmOver, &QTimer::timeout, this, [this] {
        m_alarm = 0;
        refresh();
    });
    // Same period as the publisher's state limit, so polling never outpaces what can be sent.
    m_tick.setInterval(ShopPublisher::kStateIntervalMs);
    connect(&m_tick, &QTimer::timeout, this, &ShopService::refresh);

    // Set once here; refresh() never touches version, so every state carries it.
    m_state.version = PanelInfo::softwareVersion();
    // Last, so every signal is connected before the first state is built.
    apply(load());
}

QString ShopService::settingsFile()
{
    return Paths::configDir() + QStringLiteral("shop.ini");
}

QString ShopService::certificateFile()
{
    return Paths::configDir() + QStringLiteral("shop-ca.crt");
}

bool ShopService::hasCertificate() const
{
    return QFileInfo::exists(certificateFile());
}

ShopSettings ShopService::load()
{
    const QString file = settingsFile();
    ShopSettings s;
    // Only "1" enables; a missing key reads as "0".
    s.enabled = Ini::read(file, kEnabled, QStringLiteral("0")) == QLatin1String("1");
    s.host = Ini::read(file, kHost).trimmed();
    s.tls = Ini::read(file, kTls, QStringLiteral("0")) == QLatin1String("1");
    bool ok = false;
    const int port = Ini::read(file, kPort).toInt(&ok);
    // A missing, unparsable or out-of-range port takes the default for the transport: no port with
    // TLS on gives 8883.
    s.port = ok && port > 0 && port < 65536 ? port : (s.tls ? kTlsPort : kPlainPort);
    // Always the fixed path, whether or not a certificate has been taken.
    s.caFile = certificateFile();
    s.user = Ini::read(file, kUser);
    s.password = Ini::read(file, kPassword);
    s.press = Ini::read(file, kPress).trimmed();
    // An empty name falls back to the machine's network name, read at each load.
    if (s.press.isEmpty())
        s.press = QSysInfo::machineHostName();
    const int keepAlive = Ini::read(file, kKeepAlive).toInt(&ok);
    // Missing or unparsable values keep the struct's defaults; others are clamped, so a keep-alive
    // of 2 becomes 5.
    if (ok)
        s.keepAliveSec = qBound(5, keepAlive, 3600);
    const int timeout = Ini::read(file, kConnectTimeout).toInt(&ok);
    if (ok)
        s.connectTimeoutMs = qBound(100, timeout, 600000);
    return s;
}

void ShopService::apply(const ShopSettings &settings)
{
    m_publisher.configure(settings);
    // The tick runs only while enabled; refresh() also returns early otherwise.
    if (settings.enabled)
        m_tick.start();
    else
        m_tick.stop();
    refresh();
    // One signal covers every settings property.
    emit settingsChanged();
}

void ShopService::save(bool enabled, const QString &host, int port, bool tls, const QString &user,
                       const QString &password, bool clearPassword, const QString &press)
{
    // Starting from the applied settings keeps caFile, the keep-alive and the connect timeout,
    // which the page does not edit.
    ShopSettings s = m_publisher.settings();
    s.enabled = enabled;
    s.host = host.trimmed();
    s.tls = tls;
    s.port = port > 0 && port < 65536 ? port : (tls ? kTlsPort : kPlainPort);
    s.user = user;
    // Clearing wins over a typed password; an empty field keeps the stored one.
    if (clearPassword)
        s.password.clear();
    else if (!password.isEmpty())
        s.password = password;
    s.press = press.trimmed().isEmpty() ? QSysInfo::machineHostName() : press.trimmed();
    // The press is stored as typed, possibly empty, so load() keeps substituting the current
    // network name rather than a saved one.
    Ini::write(settingsFile(), {{kEnabled, enabled ? QStringLiteral("1") : QStringLiteral("0")},
                                {kHost, s.host},
                                {kPort, QString::number(s.port)},
                                {kTls, tls ? QStringLiteral("1") : QStringLiteral("0")},
                                {kUser, s.user},
                                {kPassword, s.password},
                                {kPress, press.trimmed()}});
    apply(s);
}

QStringList ShopService::stick_certificates() const
{
    const QDir stick(Board::instance().path(BoardPaths::usbStick()));
    // Plain names only, of readable files, sorted without regard to case.
    return stick.entryList({QStringLiteral("*.crt"), QStringLiteral("*.pem")},
                           QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

void ShopService::take_certificate(const QString &name)
{
    const QString stick = Board::instance().path(BoardPaths::usbStick());
    // Only a file at the top of the stick, by its plain name.
    if (m_copying || name.isEmpty() || name.contains(QLatin1Char('/')) ||
        name == QLatin1String("..") || !stick_certificates().contains(name)) {
        // A refused request is answered at once, like a failed copy. Requests are refused while a
        // copy runs, and for any name not listed right now, which also keeps out paths.
        emit certificate_taken(false);
        return;
    }
    m_copying = true;
    QPointer<ShopService> self(this);
    // The callback runs on a pool thread, so it only queues the work onto the application object's
    // thread. self covers the service being gone by then.
    auto *job = new CopyJob(stick + QLatin1Char('/') + name, certificateFile(), [self](bool ok) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, ok] {
                if (!self)
                    return;
                self->m_copying = false;
                // hasCertificate may have changed.
                emit self->settingsChanged();
                emit self->certificate_taken(ok);
                // The broker is trusted by the new certificate from the next connection on.
                ShopSettings s = self->m_publisher.settings();
                if (ok && s.enabled && s.tls) {
                    // configure() ignores equal settings, and the certificate path does not
                    // change. Switching off and back on therefore forces a new connection that
                    // loads the new file.
                    self->m_publisher.configure(ShopSettings());
                    self->m_publisher.configure(s);
                }
            },
            Qt::QueuedConnection);
    });
    QThreadPool::globalInstance()->start(job);
}

void ShopService::onAlarm(int code)
{
    if (code <= 0) {
        // A cleared report starts the timer only if an alarm stands and the timer is not already
        // running, so repeated zeros do not push back the end.
        if (m_alarm != 0 && !m_alarmOver.isActive())
            m_alarmOver.start();
        return;
    }
    m_alarmOver.stop();
    if (code != m_alarm) {
        // lastAlarm and its time change only with a new code. Code 3 gives "E03", and the repeats,
        // five a second, keep the first time.
        m_state.lastAlarm = QStringLiteral("E%1").arg(code, 2, 10, QLatin1Char('0'));
        m_state.lastAlarmAt = QDateTime::currentMSecsSinceEpoch();
    }
    m_alarm = code;
    refresh();
}

void ShopService::refresh()
{
    if (!m_publisher.settings().enabled)
        return;
    // The set-points, unit, material and user come from the cycle the recorder holds now.
    const CycleRecord now = CycleRecorder::current(m_techPath);
    ShopState &s = m_state;
    // An alarm of 12 shows as "E12"; no alarm gives an empty string.
    s.alarm = m_alarm > 0 ? QStringLiteral("E%1").arg(m_alarm, 2, 10, QLatin1Char('0')) : QString();
    // Order decides: a silent controller outranks emergency, which outranks alarm, then sleep,
    // pressing and idle.
    if (m_silent)
        s.state = QStringLiteral("disconnected");
    else if (m_emergency)
        s.state = QStringLiteral("emergency");
    else if (m_alarm > 0 && m_alarm != kSleepAlarm)
        s.state = QStringLiteral("alarm");
    else if (m_alarm == kSleepAlarm)
        s.state = QStringLiteral("sleep");
    else if (m_pressing)
        s.state = QStringLiteral("pressing");
    else
        s.state = QStringLiteral("idle");
    s.controller = !m_silent;
    s.setTemperature = now.setTemperature;
    s.fahrenheit = now.temperatureUnit == QLatin1String("F");
    s.setTime = now.setSeconds;
    s.pressure = now.pressure;
    s.material = now.material;
    s.user = now.user;
    // The count is kept until the first piece of a new day: in the morning it is yesterday's.
    GlobalPara *para = GlobalPara::get_instance();
    // A missing date reads as "0", which is never today's date, so the count is 0.
    const bool today = para->try_get_para(QStringLiteral("m_curDate"), QStringLiteral("0")) ==
                       QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    s.piecesToday =
        today ? para->try_get_para(QStringLiteral("m_nTodayProduNum"), QStringLiteral("0")).toInt()
              : 0;
    // The publisher drops the state when it equals the last one.
    m_publisher.setState(s);
}
