/*
 * Keeps the cycle history on a low-priority thread of its own. Every request is wrapped in a job
 * and queued to a plain QObject living on that thread, so jobs run one at a time in the order
 * posted, each given the HistoryStore. Results go back through answer(), which queues a lambda
 * onto this object's thread, where the signals are emitted. open() must come first: before it and
 * after close() jobs are dropped and their answers never come.
 */
#include "cyclehistory.h"
#include "historyexport.h"
#include "presslog.h"

#include "baseparameter.h"
#include "board.h"

#include <QDateTime>
#include <QSemaphore>
#include <QSysInfo>
#include <QThread>

namespace {
// Pruning walks an index; doing it every so many cycles keeps the bounds without a cost per cycle.
constexpr int kPruneEvery = 500;

QVariantList sharesToList(const QVector<HistoryStore::Share> &shares)
{
    QVariantList list;
    for (const HistoryStore::Share &s : shares)
        list << QVariantMap{{QStringLiteral("name"), s.name}, {QStringLiteral("pieces"), s.pieces}};
    return list;
}
} // namespace

CycleHistory *CycleHistory::get_instance()
{
    // Created on the first call and never deleted.
    static CycleHistory *instance = new CycleHistory();
    return instance;
}

void CycleHistory::open(const QString &file)
{
    // Any previous thread is drained and ended before a new one starts.
    close();
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("history"));
    m_worker = new QObject();
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
    // The store is built here on the calling thread under a name made from this object's address,
    // and from then on is used only by jobs.
    m_store = new HistoryStore(QStringLiteral("history-%1").arg(quintptr(this)));
    post([this, file](HistoryStore &s) {
        s.open(file);
        const QString aside = s.setAside();
        const int interrupted = s.interruptedAtOpen();
        if (interrupted > 0)
            qCInfo(lcMotion) << "history:" << interrupted << "cycle(s) found open, now interrupted";
        // When cycles were found open, cycle_finished is emitted as well, so listeners refresh as
        // they would after a finished cycle.
        answer([this, aside, interrupted] {
            emit opened(aside, interrupted);
            if (interrupted > 0)
                emit cycle_finished();
        });
    });
}

void CycleHistory::close()
{
    if (!m_thread)
        return;
    // Everything asked before runs first, in order; the last job ends the thread.
    HistoryStore *store = m_store;
    // Being the last job, it runs after everything posted before it; quit() takes effect once this
    // job returns, and the finished signal then deletes the worker.
    post([store](HistoryStore &) {
        delete store;
        QThread::currentThread()->quit();
    });
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_worker = nullptr;
    m_store = nullptr;
    // Cleared here so the property reads false once the thread is gone.
    if (m_exporting) {
        m_exporting = false;
        emit exportingChanged();
    }
}

void CycleHistory::post(std::function<void(HistoryStore &)> job)
{
    if (!m_worker)
        return;
    // The store pointer is taken at post time, so a job always sees the store that was current
    // when it was asked for.
    HistoryStore *store = m_store;
    QMetaObject::invokeMethod(
        m_worker, [store, job = std::move(job)] { job(*store); }, Qt::QueuedConnection);
}

void CycleHistory::answer(std::function<void()> done)
{
    QMetaObject::invokeMethod(this, std::move(done), Qt::QueuedConnection);
}

void CycleHistory::sync()
{
    if (!m_worker)
        return;
    // Because jobs run in order, the release can only come after every earlier job; with no thread
    // it returns at once.
    QSemaphore done;
    post([&done](HistoryStore &) { done.release(); });
    done.acquire();
}

void CycleHistory::begin(const CycleRecord &record)
{
    post([record](HistoryStore &s) {
        if (!s.isOpen())
            return;
        s.begin(record);
        // The counter is only touched by jobs, all on the one history thread, so it needs no lock;
        // pruning runs on the 500th begin and every 500th after.
        static int sincePrune = 0;
        if (++sincePrune >= kPruneEvery) {
            sincePrune = 0;
            s.prune(QDateTime::currentMSecsSinceEpoch());
        }
    });
}

void CycleHistory::finish(const CycleRecord &record)
{
    post([this, record](HistoryStore &s) {
        // Only a successful write of the end is announced.
        if (s.isOpen() && s.finish(record))
            answer([this] { emit cycle_finished(); });
    });
}

void CycleHistory::request_breakdown(int days)
{
    // The cut-off is midnight of day 1 - days from today: days 1 gives today's midnight, days 30
    // covers today and the 29 days before.
    const qint64 since =
        QDateTime(QDate::currentDate().addDays(1 - days), QTime(0, 0)).toMSecsSinceEpoch();
    post([this, since](HistoryStore &s) {
        const QVariantMap map{
            {QStringLiteral("materials"), sharesToList(s.breakdown("material", since, 8))},
            {QStringLiteral("users"), sharesToList(s.breakdown("user", since, 8))}};
        answer([this, map] { emit breakdown_ready(map); });
    });
}

void CycleHistory::request_page(double beforeId, int count)
{
    // beforeId arrives as a double from QML and is cast to qint64 for the store; it is sent back
    // unchanged so the screen can match the answer to its request.
    post([this, beforeId, count](HistoryStore &s) {
        QVariantList rows;
        const QVector<CycleRecord> page = s.page(static_cast<qint64>(beforeId), count);
        for (const CycleRecord &r : page)
            rows << toMap(r);
        answer([this, beforeId, rows] { emit page_ready(beforeId, rows); });
    });
}

void CycleHistory::export_to_stick()
{
    // The flag refuses a second export while one runs, and nothing starts without a thread.
    if (m_exporting || !m_worker)
        return;
    m_exporting = true;
    emit exportingChanged();
    // Folder, host name and date are read here on the calling thread and handed to the job by
    // value.
    const QString folder = Board::instance().path(BoardPaths::usbStick());
    const QString press = QSysInfo::machineHostName();
    const QDate date = QDate::currentDate();
    post([this, folder, press, date](HistoryStore &s) {
        const HistoryExport::Result result =
            HistoryExport::write(s, folder, press, date, [this](int percent) {
                answer([this, percent] { emit export_progress(percent); });
            });
        const bool ok = result.outcome == HistoryExport::Written;
        const QString message = HistoryExport::message(result);
        answer([this, ok, message] {
            m_exporting = false;
            emit exportingChanged();
            emit export_done(ok, message);
        });
    });
}

QVariantMap CycleHistory::toMap(const CycleRecord &r)
{
    // Ids go out as doubles for QML; negative times, pressed seconds and counter and an end
    // temperature of -273 or below become empty values.
    return {
        {QStringLiteral("id"), static_cast<double>(r.id)},
        {QStringLiteral("uid"), r.uid},
        {QStringLiteral("started"),
         r.startedMs >= 0 ? QVariant(QDateTime::fromMSecsSinceEpoch(r.startedMs)) : QVariant()},
        {QStringLiteral("ended"),
         r.endedMs >= 0 ? QVariant(QDateTime::fromMSecsSinceEpoch(r.endedMs)) : QVariant()},
        {QStringLiteral("user"), r.user},
        {QStringLiteral("material"), r.material},
        {QStringLiteral("materialSlot"), r.materialSlot},
        {QStringLiteral("setTemperature"), r.setTemperature},
        {QStringLiteral("temperatureUnit"), r.temperatureUnit},
        {QStringLiteral("startTemperature"), r.startTemperature},
        {QStringLiteral("endTemperature"),
         r.endTemperature > -273 ? QVariant(r.endTemperature) : QVariant()},
        {QStringLiteral("setSeconds"), r.setSeconds},
        {QStringLiteral("segments"), r.segments},
        {QStringLiteral("pressedSeconds"),
         r.pressedSeconds >= 0 ? QVariant(r.pressedSeconds) : QVariant()},
        {QStringLiteral("pressure"), r.pressure},
        {QStringLiteral("result"), r.result},
        {QStringLiteral("counter"), r.counter >= 0 ? QVariant(r.counter) : QVariant()},
    };
}
