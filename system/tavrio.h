#pragma once

#include "basemodule.h"
#include "commandstring.h"
#include "progresstimer.h"
#include "updatereport.h"
#include "watchdog.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <functional>

// The system-service module: the panel's link to the board's operating system (brightness,
// volume, key click, clock, updates from the USB stick, the watchdog and the progress timer).
// It dispatches; the helpers beside it do the work.
class Tavrio : public BaseModule
{
    Q_OBJECT
public:
    // Asks the operator for a folder: title and starting folder in, the choice out ("" when
    // cancelled). Tests replace the toolkit's dialog with this.
    using FolderChooser = std::function<QString(const QString &title, const QString &start)>;
    static void set_folder_chooser(FolderChooser chooser);

    static const QString kUpdateProgram; // the external update program
    static constexpr int kBeepPulseMs = 15;

    explicit Tavrio(const QString &name = QStringLiteral("tavrio"));
    ~Tavrio() override;

    void init() override;
    void handle_cmd(QString cmd) override;

    Q_INVOKABLE void closedog();
    Q_INVOKABLE void exitSoft();
    Q_INVOKABLE int openSerial();
    Q_INVOKABLE void closeSerial();
    Q_INVOKABLE void refreshPort();
    Q_INVOKABLE void set_cur_cadname(QString strName);
    Q_INVOKABLE QString get_time() const;
    Q_INVOKABLE QString get_time_z() const;
    Q_INVOKABLE QStringList get_fonts(QString family) const;
    // How the last "update_lang" ended (a LanguagePack::Outcome, -1 before the first): the USB
    // page ends the program only after a complete update and otherwise stays, so that the
    // operator reads why nothing changed.
    Q_INVOKABLE int lang_update_result() const { return m_langUpdateResult; }

    void start_timer_progress(double start, double end);
    void stop_timer_progress();

    Watchdog &watchdog() { return m_watchdog; }
    ProgressTimer &progress() { return m_progress; }
    HealthReport &health() { return m_health; }
    // The operator's text for an update program's verdict; empty for an unknown one.
    static QString verdictText(const UpdateReport::Verdict &verdict);

signals:
    // Declared for the information page, which listens to it.
    void update_reloadSoft();
    // An "update_lang" has ended, its message raised; outcome as lang_update_result().
    void lang_update_finished(int outcome);

private:
    // The progress verbs of the transfer senders; only some senders name the kind.
    void progressCommand(const Command &command, bool withKind);
    void startProgress(const Command &command, bool withKind);
    void qmlCommand(const QString &remainder);
    void chooseFolder(const QString &key);
    void checkUpdateFile();
    void updateSoftware();
    // Off the panel: the update program checks the stick's bundle for real and journals what it
    // would install; its verdict is shown at the next start, as on the panel.
    void startSimulatedUpdate();
    // Once the event loop runs and the window is up: the first frame for the health report, and
    // the last update's verdict.
    void afterStart();
    // The copies and syncs of a language pack take seconds on a slow stick: they run on a
    // thread of their own, and the outcome is reported on the event thread.
    void updateLanguage();
    void languageUpdated(int outcome, const QString &invalidFile);
    void keyBeep(const QString &argument);
    void setMachineTime(const QString &text);
    void setVolume(int volume);
    void setBright(int brightness);
    // Raises the information box over the current page through the message parameters.
    void showMessage(const QString &info);
    // Calls a serial operation of the process module by name; false when it is not there.
    bool callProcessModule(const char *method,
                           QGenericReturnArgument result = QGenericReturnArgument());

    Watchdog m_watchdog;
    ProgressTimer m_progress;
    HealthReport m_health;
    // Ends the key click's pulse.
    QTimer m_beepPulse;
    CommandTable m_tags;
    CommandTable m_qml;
    int m_langUpdateResult = -1;
    // The copy running, if any: a second "update_lang" meanwhile is ignored.
    QPointer<QThread> m_langUpdate;
};
