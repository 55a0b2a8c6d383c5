#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

// One helper for every INI file the panel keeps (settings, materials, users, records).
//
// Files are written by QSettings in INI format with UTF-8 and values as text. Every write makes
// the complete new file under a hidden temporary name, syncs it and renames it over the old one,
// so a power cut leaves either the old or the new file, never a truncated one, and no lock
// behind. A key "Group/key" lives in [Group]; a key without a group lives in [General].
//
// On the event loop's thread a change of a file that holds something is only recorded: the
// storage thread writes it out at once, in order, several quick changes of one file in one go.
// Reads see every change at once. A new file is written at once. Whoever hands the files to
// something else (another process, an archive, a rename or removal of their folder) calls flush
// first.
namespace Ini {

// A stored value as text; a list (an unquoted value with commas, written by hand) is joined back.
QString text(const QVariant &value);

QString read(const QString &file, const QString &key, const QString &defaultValue = QString());
bool contains(const QString &file, const QString &key);
// Writes one key; returns false when the file could not be written.
bool write(const QString &file, const QString &key, const QString &value);
bool write(const QString &file, const QMap<QString, QString> &values);
// All keys of a file ("Group/key" for keys inside a section other than General).
QMap<QString, QString> readAll(const QString &file, bool *ok = nullptr);
// Replaces the whole file with exactly these keys, at once.
bool replaceAll(const QString &file, const QMap<QString, QString> &values);
// The same, written behind like a change of a single key.
bool replaceAllBehind(const QString &file, const QMap<QString, QString> &values);
// The writes return false when the file could not be written; written behind, when the last
// write to the storage failed.

// Waits until every change recorded so far is on the disk; false when one could not be written
// (it stays in memory) or the storage did not finish within timeoutMs.
bool flush(int timeoutMs = 10000);
// Whether the file holds every change made to it.
bool isWritten(const QString &file);
// How many times a write has synced a file or folder on the event loop's thread (it never
// should while the event loop runs: tests and benchmarks check this).
int syncsOnEventThread();

// Makes what was written to a file, or a rename or new entry in a folder, durable: on the
// storage, not only in the page cache. The file's own sync fails when it cannot be opened or
// the storage refuses.
bool syncFile(const QString &path);
void syncFolder(const QString &folder);

} // namespace Ini

// Whether the panel's files can be written. The panel runs on from memory when its storage is
// full or read-only, and the operator should hear of it: this announces the first failed write
// after good ones, and the first good write after failures.
class IniWriteWatch : public QObject
{
    Q_OBJECT
public:
    static IniWriteWatch *instance();
    bool writable() const { return m_writable; }
    void report(bool ok);

signals:
    void writableChanged(bool writable);

private:
    using QObject::QObject;
    bool m_writable = true;
};
