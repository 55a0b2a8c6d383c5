#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The system clock: setting it from the clock page and reading the hardware clock back.
class MachineClock
{
public:
    enum Outcome
    {
        Refused,     // not a date and time of the screens' form: nothing ran
        Set,         // the clock was set and the record written
        NotRecorded, // the clock was set, the record file did not open
    };

    // "/home/rvk/qdt_test.txt": what was asked for and what the hardware clock said.
    static const QString kRecordFile;
    // Writes the system time into the hardware clock.
    static const QString kHwclockWrite;
    // A hanging hwclock is given up after this long; nothing waits for it meanwhile.
    static constexpr int kHwclockTimeoutMs = 10000;

    // The clock page sends "yyyy-M-d H:m:s", one or two digits per field after the year. Only
    // such a text naming a real date and time is ever put into a command line.
    static bool isValidTime(const QString &text);
    // "yyyy-MM-dd HH:mm:ss" now.
    static QString now();

    // Sets the system clock to text, reads the hardware clock back and records both, all in
    // the background: done gets the outcome and the hardware clock's answer on the main thread
    // (at once for a refused text; never when context is gone by then).
    using Done = std::function<void(Outcome outcome, const QString &hardwareClock)>;
    static void set(const QString &text, const QObject *context, Done done);

private:
    static bool writeRecord(const QString &path, const QString &text, const QString &hardware);
};
