/*
 * Gives every panel module a name in a process-wide registry. deliver uses that registry to hand a
 * command synchronously to the named module's handle_cmd, or, when no module bears the name, to
 * AbsentTargets for a one-time log. The constructor registers only the first module of a name, and
 * the destructor removes only that same object. Around this sit wrappers for the global parameter
 * store, per-module INI files, INI files confined below a path, logging under a chosen category,
 * pauses refused on the event thread, and asynchronous message boxes.
 */
#include "basemodule.h"

#include "absenttargets.h"
#include "baseparameter.h"
#include "inifile.h"
#include "messageboxes.h"
#include "paths.h"
#include "printlog.h"
#include "qmlsignal.h"
#include "safepath.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

namespace {
// The address book: every live module by name. A later module of a name already taken does not
// displace the first (it would silently steal its commands).
QHash<QString, BaseModule *> &registry()
{
    // A function-local static, built on first use, so a module constructed early still finds the
    // table.
    static QHash<QString, BaseModule *> modules;
    return modules;
}
} // namespace

BaseModule::BaseModule(const QString &name, const QString &hint, QObject *parent)
    : QObject(parent), m_para(GlobalPara::get_instance()), m_trans(QmlSignal::get_instance()),
      m_log(PrintLog::get_instance()), m_name(name), m_hint(hint), m_logCategory(&lcFramework())
{
    setObjectName(name);
    auto &modules = registry();
    // A second module with a taken name stays unregistered: find keeps returning the first one,
    // and the second one's destructor leaves the entry alone.
    if (modules.contains(name))
        qCWarning(lcFramework) << "module name taken, not addressable twice:" << name;
    else
        modules.insert(name, this);
}

BaseModule::~BaseModule()
{
    auto &modules = registry();
    const auto it = modules.find(m_name);
    // Checking the stored pointer matters here. Without it, destroying a duplicate that was never
    // registered would erase the entry of the live first module of that name.
    if (it != modules.end() && it.value() == this)
        modules.erase(it);
}

void BaseModule::deliver(const QString &name, const QString &cmd)
{
    // The receiver runs on the caller's thread before deliver returns. A handle_cmd that sends
    // further commands therefore nests inside this call.
    BaseModule *module = find(name);
    if (module)
        module->handle_cmd(cmd);
    else
        AbsentTargets::noteDropped(name, cmd);
}

BaseModule *BaseModule::find(const QString &name)
{
    return registry().value(name, nullptr);
}

void BaseModule::set_ini_para(const QString &name, const QString &value, const QString &table)
{
    m_para->set_table_para(table, name, value);
}

void BaseModule::set_para(const QString &name, const QString &value, const QString &table)
{
    m_para->set_table_para(table, name, value);
}

QString BaseModule::try_get_ini_para(const QString &name, const QString &defaultValue) const
{
    return m_para->try_get_para(name, defaultValue);
}

// Unlike try_get_ini_para, which reads table General with a caller's default, this reads the given
// table and yields an empty string for an absent key.
QString BaseModule::get_ini_para(const QString &name, const QString &table) const
{
    return m_para->try_get_table_para(table, name, QString());
}

void BaseModule::save_ini_para()
{
    m_para->save();
}

QString BaseModule::local_para_file() const
{
    return Paths::configDir() + m_name + ".ini";
}

void BaseModule::set_local_para(const QString &name, const QString &value)
{
    Ini::write(local_para_file(), name, value);
}

QString BaseModule::get_local_para(const QString &name) const
{
    return Ini::read(local_para_file(), name);
}

void BaseModule::set_module_para(const QString &file, const QString &name, const QString &value)
{
    // Example: "Laser" and "Laser.ini" both write into <config>/Laser.ini. The check is
    // case-sensitive, so "Laser.INI" becomes "Laser.INI.ini".
    const QString fileName = file.endsWith(QLatin1String(".ini")) ? file : file + ".ini";
    Ini::write(Paths::configDir() + fileName, name, value);
}

QString BaseModule::path_fp_file(const QString &path, const QString &folder, const QString &file)
{
    // Folder and file are often names from the parameters (a user, a material): the file must
    // stay inside path whatever they hold.
    return SafePath::below(path, folder, file);
}

void BaseModule::set_path_fp_para(const QString &path, const QString &folder, const QString &file,
                                  const QString &key, const QString &value)
{
    const QString target = path_fp_file(path, folder, file);
    // An empty result from path_fp_file means the pieces would lead outside path. The write is
    // then refused and logged, not sent anywhere else.
    if (target.isEmpty())
        wlog(QStringLiteral("refused to write %1 into %2 %3 %4").arg(key, path, folder, file));
    else if (!Ini::write(target, key, value))
        wlog(QStringLiteral("could not write %1 to %2").arg(key, target));
}

QString BaseModule::try_get_path_fp_para(const QString &path, const QString &folder,
                                         const QString &file, const QString &key,
                                         const QString &defaultValue) const
{
    return Ini::read(path_fp_file(path, folder, file), key, defaultValue);
}

void BaseModule::Msleep(int ms)
{
    // Zero or negative pauses return at once, without a warning.
    if (ms <= 0)
        return;
    // The event thread drives the screens, the watchdog and the controller's poll: a pause
    // there is a timer, never a blocked thread.
    if (QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread()) {
        qCWarning(lcFramework).noquote()
            << m_name << "pause of" << ms << "ms on the event thread refused";
        return;
    }
    // Worker thread only (the event thread returned above): a sleep here holds no screen and no
    // timer.
    QThread::msleep(static_cast<unsigned long>(ms));
}

QString BaseModule::logText(const QString &text) const
{
    // A module under a category of its own is named by it; under the framework's, the line
    // says which module it comes from.
    return m_logCategory == &lcFramework() ? m_name + QStringLiteral(": ") + text : text;
}
void BaseModule::vlog(const QString &text) const
{
    PrintLog::write(*m_logCategory, PrintLog::Level::V, logText(text));
}
void BaseModule::dlog(const QString &text) const
{
    PrintLog::write(*m_logCategory, PrintLog::Level::D, logText(text));
}
void BaseModule::elog(const QString &text) const
{
    PrintLog::write(*m_logCategory, PrintLog::Level::E, logText(text));
}
void BaseModule::wlog(const QString &text) const
{
    PrintLog::write(*m_logCategory, PrintLog::Level::W, logText(text));
}

namespace {
MessageBoxes::BoxRequest framedBox(MessageBoxes::BoxKind kind, const QString &title,
                                   const QString &info)
{
    MessageBoxes::BoxRequest request;
    request.kind = kind;
    request.title = title;
    request.info = info;
    request.titled = true;
    return request;
}
} // namespace

void BaseModule::show_info_mesgbox(const QString &title, const QString &info)
{
    MessageBoxes::get_instance()->raise(framedBox(MessageBoxes::InfoBox, title, info));
}

void BaseModule::show_warning_mesgbox(const QString &title, const QString &info)
{
    MessageBoxes::get_instance()->raise(framedBox(MessageBoxes::WarningBox, title, info));
}

void BaseModule::show_question_mesgbox(const QString &title, const QString &info,
                                       const QString &agree, const QString &reject,
                                       std::function<void(int)> onAnswer)
{
    MessageBoxes::BoxRequest request = framedBox(MessageBoxes::QuestionBox, title, info);
    request.agree = agree;
    request.reject = reject;
    // The module itself goes along as the context for the answer. The bool answer is mapped to 1
    // or 0 for the int callback, and an empty onAnswer is simply not called.
    MessageBoxes::get_instance()->raise(
        request,
        [onAnswer](bool agreed) {
            if (onAnswer)
                onAnswer(agreed ? 1 : 0);
        },
        this);
}
