#pragma once

#include <QObject>

#include <functional>

// The thread that does the panel's slow storage work (writing files and syncing them to the
// disk), so the main thread never waits on the storage. Jobs run one at a time in the order
// they were posted. A job's follow-up runs on the main thread afterwards, unless its context
// is gone by then.
class StorageWorker
{
public:
    using Job = std::function<void()>;

    static StorageWorker &instance();

    void post(Job job, const QObject *context = nullptr, Job then = nullptr);
    // Waits until every job posted so far has run (the program is about to end, or a reader
    // needs the files as written); false when they did not within timeoutMs.
    bool flush(int timeoutMs = 10000);
    // Whether the calling thread is the worker's (for checks in tests and asserts).
    bool isWorkerThread() const;

    StorageWorker(const StorageWorker &) = delete;
    StorageWorker &operator=(const StorageWorker &) = delete;

private:
    StorageWorker();
    ~StorageWorker();
    struct Private;
    Private *d;
};
