#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The board's fixed paths, named once. Folders and files are reached through Board::path, which
// maps them into the home folder on a simulated board; devices and /sys files are written through
// Board::writeDevice, which only journals there.
namespace BoardPaths {
QString home();            // "/home/rvk"
QString installFolder();   // "/home/rvk/Public/QZLaser": the installed panel
QString techLibrary();     // its "Config/TechLibrary"
QString mainMaterials();   // its "Config/TechLibrary/MainMaterial"
QString languageFolder();  // its "Language"
QString updateProgram();   // its "Bootload", which replaces the panel from a USB stick
QString clockRecord();     // where the clock reading is kept
QString audioMarker();     // left once the audio output has been fixed
QStringList sessionLogs(); // the X session logs that grow without bound
QString alarmSound();
QString usbStick();   // "/mnt/disk", where a USB stick is mounted
QString serialPort(); // the controller's serial line
QString watchdog();
QString beeper(); // the beeper's GPIO value file
QString backlightParam();
QString backlightStart();
} // namespace BoardPaths

// Every action on the board's operating system goes through here: shell command lines, writes to
// device and /sys files, the board's fixed folders. The panel build carries them out; every other
// build uses a simulated board that carries out nothing, appends one line per action to
// "board-journal.log" in the home folder and maps the fixed folders into the home folder, so each
// feature can be exercised on a PC without touching the machine it runs on.
class Board
{
public:
    struct Result
    {
        int exitCode = 0;
        QByteArray output;
        bool timedOut = false;
    };

    virtual ~Board() = default;

    static Board &instance();
    // Replaces the board (tests install a recording one); nullptr restores the build's default.
    // The caller keeps ownership.
    static void setInstance(Board *board);

    static constexpr int kCommandTimeoutMs = 30000;
    // What a command's end is reported to, on the main thread.
    using Done = std::function<void(const Result &)>;

    // A command line run through the shell ("system"); returns its exit status. It waits for
    // the command: only for start-up, before the window shows, and for the last action before
    // the program leaves. Everything else uses start.
    virtual int system(const QString &commandLine) = 0;
    // A command line run with "bash -c", its standard output captured; it waits like system.
    virtual Result bash(const QString &commandLine, int timeoutMs = kCommandTimeoutMs) = 0;

    // Starts a command line through the shell ("sh -c", or "bash -c" with startBash) and returns
    // at once. Started commands run one after another in the order they were started, so a
    // later setting of the same thing wins. When the command has ended, done gets its exit
    // status and standard output (exit code -1 and timedOut when it ran longer than timeoutMs
    // and was killed) on the main thread; not when a context is given and gone by then.
    virtual void start(const QString &commandLine, Done done = nullptr,
                       const QObject *context = nullptr, int timeoutMs = kCommandTimeoutMs);
    virtual void startBash(const QString &commandLine, Done done = nullptr,
                           const QObject *context = nullptr, int timeoutMs = kCommandTimeoutMs);
    // Starts a program through the shell that lives on when the panel ends (the update
    // program, which replaces it); false when it could not be started.
    virtual bool startDetached(const QString &commandLine);
    // A read-only query tool (nmcli and the like). It changes nothing on the machine, so every
    // build runs it for real, bounded by timeoutMs.
    virtual Result query(const QString &program, const QStringList &arguments, int timeoutMs);
    // Writes value to a device or /sys file; returns false when it could not be written.
    virtual bool writeDevice(const QString &path, const QByteArray &value) = 0;
    // Where a fixed board path ("/home/rvk/...", "/mnt/disk/...") is on this build.
    virtual QString path(const QString &boardPath) const = 0;
    virtual bool isSimulated() const = 0;

    // Gives every user full access to a board folder and all below it: the USB copy, the
    // controller's tools and the panel run as different users. The command runs in the
    // background; a failure is logged.
    void openToAll(const QString &boardPath);
    QString openToAllCommand(const QString &boardPath) const;
    // Switches the beeper on or off.
    bool setBeeper(bool on);

    // The hardware watchdog through the Linux watchdog interface. openWatchdog gives a
    // descriptor, -1 when the device does not open; setWatchdogTimeout and closeWatchdog return
    // what the calls return (0 on success); watchdogTimeout reads the time-out in force, -1 on
    // failure; writeWatchdog writes one byte (0 feeds, 'V' is the magic close character). A board
    // without a watchdog keeps these defaults: nothing opens.
    virtual int openWatchdog(const QString &devicePath);
    virtual int setWatchdogTimeout(int fd, int seconds);
    virtual int watchdogTimeout(int fd);
    virtual bool writeWatchdog(int fd, char byte);
    virtual int closeWatchdog(int fd);
};

// Runs everything for real: only the panel build uses it.
class PanelBoard : public Board
{
public:
    int system(const QString &commandLine) override;
    Result bash(const QString &commandLine, int timeoutMs) override;
    bool writeDevice(const QString &path, const QByteArray &value) override;
    QString path(const QString &boardPath) const override { return boardPath; }
    bool isSimulated() const override { return false; }
    int openWatchdog(const QString &devicePath) override;
    int setWatchdogTimeout(int fd, int seconds) override;
    int watchdogTimeout(int fd) override;
    bool writeWatchdog(int fd, char byte) override;
    int closeWatchdog(int fd) override;
};

// Journals every action and carries out none. A started command is journaled (through system
// or bash) when it is started; its end is reported from the event loop, as a real one's is.
class SimulatedBoard : public Board
{
public:
    int system(const QString &commandLine) override;
    Result bash(const QString &commandLine, int timeoutMs) override;
    void start(const QString &commandLine, Done done = nullptr, const QObject *context = nullptr,
               int timeoutMs = kCommandTimeoutMs) override;
    void startBash(const QString &commandLine, Done done = nullptr,
                   const QObject *context = nullptr, int timeoutMs = kCommandTimeoutMs) override;
    bool startDetached(const QString &commandLine) override;
    bool writeDevice(const QString &path, const QByteArray &value) override;
    QString path(const QString &boardPath) const override;
    bool isSimulated() const override { return true; }

    // A simulated watchdog: it opens once (unless absent), keeps the time-out it is given,
    // counts feeds without journaling each one, and journals opening, time-out and closing.
    struct Watchdog
    {
        static constexpr int kDescriptor = 100;
        bool present = true;
        bool open = false;
        int timeout = 0;
        int feeds = 0;
        int magicCloses = 0;
    };
    Watchdog watchdog;
    int openWatchdog(const QString &devicePath) override;
    int setWatchdogTimeout(int fd, int seconds) override;
    int watchdogTimeout(int fd) override;
    bool writeWatchdog(int fd, char byte) override;
    int closeWatchdog(int fd) override;

    // The folder under the home folder that stands for the board's root ("<home>/board").
    static QString root();
    static QString journalPath();

protected:
    // Appends one line to the journal and the log.
    void journal(const QString &line) const;
    // Answers that the simulated board gives to some read-back commands (the clock).
    virtual Result simulatedAnswer(const QString &commandLine) const;
};
