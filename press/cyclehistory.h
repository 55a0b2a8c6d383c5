#pragma once

#include "historystore.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class QThread;

// The cycle history as the panel uses it: every read and write of the history file runs on a
// thread of its own, so neither a slow card nor a sync ever holds up the screens or the link.
// Calls return at once; answers come back as signals on the caller's (the main) thread. The
// screens reach it as the context object "cpp_history".
class CycleHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    static CycleHistory *get_instance();

    // Starts the thread and opens the file there; closes a file opened before.
    void open(const QString &file);
    // Lets the thread finish what was asked of it, closes the file and ends the thread. Waits
    // for the thread: for shutdown only.
    void close();
    bool isOpen() const { return m_thread != nullptr; }

    void begin(const CycleRecord &record);
    void finish(const CycleRecord &record);
    // Runs job with the store on the history's thread (for other readers of the history).
    void post(std::function<void(HistoryStore &)> job);
    // Blocks until everything asked so far is done. Tests only.
    void sync();

    // Completed cycles of the last days grouped by material and by user, the top eight of each
    // and the rest as one share: answered by breakdown_ready({materials: [...], users: [...]}),
    // each entry {name, pieces}; the rest has an empty name.
    Q_INVOKABLE void request_breakdown(int days = 30);
    // Up to count cycles older than beforeId (0: the newest), newest first: answered by
    // page_ready(beforeId, rows), each row a map of the cycle's fields.
    Q_INVOKABLE void request_page(double beforeId, int count);
    // Writes the two CSV files to the USB stick: export_progress(percent) now and then,
    // then export_done(ok, message).
    Q_INVOKABLE void export_to_stick();
    bool exporting() const { return m_exporting; }

    static QVariantMap toMap(const CycleRecord &record);

signals:
    void opened(const QString &setAside, int interrupted);
    // A cycle's end was written (or cycles found open at the start were closed).
    void cycle_finished();
    void breakdown_ready(const QVariantMap &breakdown);
    void page_ready(double beforeId, const QVariantList &rows);
    void export_progress(int percent);
    void export_done(bool ok, const QString &message);
    void exportingChanged();

private:
    CycleHistory() = default;
    // Runs done on this object's thread.
    void answer(std::function<void()> done);

    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr; // lives on m_thread, owns the store
    HistoryStore *m_store = nullptr;
    bool m_exporting = false;
};
