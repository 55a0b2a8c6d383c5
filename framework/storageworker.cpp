#include "storageworker.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QQueue>
#include <QThread>
#include <QWaitCondition>

struct StorageWorker::Private : public QThread
{
    struct Entry
    {
        Job job;
        QPointer<const QObject> context;
        bool hasContext = false;
        Job then;
    };

    QMutex mutex;
    QWaitCondition wake;    // a job was posted, or the thread is to stop
    QWaitCondition drained; // the queue ran empty
    QQueue<Entry> queue;
    // A slow storage stood in for by tests (TAVRIO_STORAGE_DELAY_MS): each job waits this long
    // on this thread before it runs.
    int delayMs = qEnvironmentVariableIntValue("TAVRIO_STORAGE_DELAY_MS");
    bool busy = false;
    bool stopping = false;

    void run() override
    {
        QMutexLocker lock(&mutex);
        for (;;) {
            while (queue.isEmpty() && !stopping)
                wake.wait(&mutex);
            if (queue.isEmpty())
                return;
            Entry entry = queue.dequeue();
            busy = true;
            lock.unlock();
            // The tests' slow storage holds back only the writes queued behind it.
            if (delayMs > 0) // worker thread (the storage thread), never the event thread
                QThread::msleep(static_cast<unsigned long>(delayMs));
            entry.job();
            if (entry.then && QCoreApplication::instance()) {
                const Job then = entry.then;
                const QPointer<const QObject> context = entry.context;
                const bool hasContext = entry.hasContext;
                QObject *receiver = QCoreApplication::instance();
                QMetaObject::invokeMethod(
                    receiver,
                    [then, context, hasContext] {
                        if (!hasContext || context)
                            then();
                    },
                    Qt::QueuedConnection);
            }
            lock.relock();
            busy = false;
            if (queue.isEmpty())
                drained.wakeAll();
        }
    }
};

StorageWorker &StorageWorker::instance()
{
    static StorageWorker worker;
    return worker;
}

StorageWorker::StorageWorker() : d(new Private)
{
    d->setObjectName(QStringLiteral("storage"));
    d->start();
}

StorageWorker::~StorageWorker()
{
    {
        QMutexLocker lock(&d->mutex);
        d->stopping = true;
        d->wake.wakeAll();
    }
    // Whatever was posted is still written before the program ends.
    d->wait();
    delete d;
}

void StorageWorker::post(Job job, const QObject *context, Job then)
{
    Private::Entry entry;
    entry.job = std::move(job);
    entry.context = context;
    entry.hasContext = context != nullptr;
    entry.then = std::move(then);
    QMutexLocker lock(&d->mutex);
    d->queue.enqueue(std::move(entry));
    d->wake.wakeAll();
}

bool StorageWorker::flush(int timeoutMs)
{
    if (isWorkerThread())
        return true;
    QMutexLocker lock(&d->mutex);
    while (!d->queue.isEmpty() || d->busy) {
        if (!d->drained.wait(&d->mutex, static_cast<unsigned long>(timeoutMs)))
            return false;
    }
    return true;
}

bool StorageWorker::isWorkerThread() const
{
    return QThread::currentThread() == d;
}
