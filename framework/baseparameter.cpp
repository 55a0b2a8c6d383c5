#include "baseparameter.h"

#include "inifile.h"
#include "printlog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

BaseParameter::BaseParameter(QObject *parent) : QObject(parent)
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, [this] { writeBehind(); });
}

BaseParameter::~BaseParameter()
{
    save();
}

void BaseParameter::init_parameters(const QString &folder)
{
    if (!m_folder.isEmpty())
        save();
    m_folder = QDir::cleanPath(folder);
    QDir().mkpath(m_folder);
    load();
}

QString BaseParameter::file_path() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QStringLiteral("/global.ini");
}

void BaseParameter::load()
{
    m_tables.clear();
    m_dirty = false;
    m_damagedCopy.clear();
    const QString path = file_path();
    if (!QFileInfo(path).isFile())
        return;
    bool ok = false;
    const QMap<QString, QString> all = Ini::readAll(path, &ok);
    if (!ok)
        keepDamagedCopy(path);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const int slash = it.key().indexOf('/');
        if (slash < 0)
            m_tables[QString::fromLatin1(kGeneral)].insert(it.key(), it.value());
        else
            m_tables[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    if (!ok) {
        // Every key that could be read is kept; writing them out at once replaces the damaged
        // file, so the next start does not find the same damage again.
        m_dirty = true;
        save();
    }
}

void BaseParameter::keepDamagedCopy(const QString &path)
{
    // A copy for a service engineer, under a name of its own: a second damage, even within the
    // same second, must not overwrite the first copy.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = path + QStringLiteral(".bad-") + stamp;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".bad-%1-%2").arg(stamp).arg(n);
    // An unreadable file cannot be copied; moved aside it is at least not overwritten.
    if (!QFile::copy(path, copy) && !QFile::rename(path, copy))
        copy = path;
    m_damagedCopy = copy;
    qCWarning(lcFramework)
        << "parameter store damaged, kept what could be read; the file as found is" << copy;
}

QString BaseParameter::try_get_para(const QString &name, const QVariant &defaultValue) const
{
    return try_get_table_para(QString::fromLatin1(kGeneral), name, defaultValue.toString());
}

QString BaseParameter::get_para(const QString &name) const
{
    return try_get_table_para(QString::fromLatin1(kGeneral), name, QString());
}

void BaseParameter::set_para(const QString &name, const QVariant &value)
{
    set_table_para(QString::fromLatin1(kGeneral), name, value.toString());
}

QString BaseParameter::try_get_table_para(const QString &table, const QString &name,
                                          const QString &defaultValue) const
{
    const auto t = m_tables.constFind(table.isEmpty() ? QString::fromLatin1(kGeneral) : table);
    if (t == m_tables.cend())
        return defaultValue;
    const auto v = t->constFind(name);
    return v == t->cend() ? defaultValue : *v;
}

void BaseParameter::set_table_para(const QString &table, const QString &name, const QString &value)
{
    if (name.isEmpty())
        return;
    const QString t = table.isEmpty() ? QString::fromLatin1(kGeneral) : table;
    auto &entries = m_tables[t];
    const auto it = entries.constFind(name);
    if (it != entries.cend() && *it == value)
        return;
    entries.insert(name, value);
    scheduleSave();
    emit para_changed(t, name);
}

bool BaseParameter::contains(const QString &name, const QString &table) const
{
    const auto t = m_tables.constFind(table);
    return t != m_tables.cend() && t->contains(name);
}

void BaseParameter::scheduleSave()
{
    m_dirty = true;
    if (m_folder.isEmpty())
        return;
    // Without an event loop (start-up, tools) the timer would never fire: write at once.
    if (!QCoreApplication::instance() || thread() != QThread::currentThread()) {
        save();
        return;
    }
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
}

bool BaseParameter::writeBehind()
{
    m_saveTimer.stop();
    if (!m_dirty || m_folder.isEmpty())
        return true;
    QMap<QString, QString> all;
    for (auto t = m_tables.cbegin(); t != m_tables.cend(); ++t) {
        const bool general = t.key() == QLatin1String(kGeneral);
        for (auto v = t->cbegin(); v != t->cend(); ++v)
            all.insert(general ? v.key() : t.key() + '/' + v.key(), v.value());
    }
    // Handed to the storage thread: the file helper keeps the newest whole table until it is
    // written, and tries again with the next change when the storage refused it.
    m_dirty = false;
    if (!Ini::replaceAllBehind(file_path(), all)) {
        qCWarning(lcFramework) << "parameter store could not be written:" << file_path();
        return false;
    }
    return true;
}

bool BaseParameter::save()
{
    const QString path = file_path();
    writeBehind();
    // Every file's changes, not only this one's: whoever saves is about to hand the files on
    // (a restart, the end of the program, a pack).
    Ini::flush();
    if (!path.isEmpty() && !Ini::isWritten(path)) {
        qCWarning(lcFramework) << "parameter store could not be written:" << path;
        return false;
    }
    return true;
}

void BaseParameter::msleep(int ms)
{
    // The screens call this on the main thread, where a pause freezes the window, the controller
    // link and the watchdog feed alike: it returns at once. A screen that needs a delay uses a
    // timer (the window's run_later).
    if (ms > 0)
        qCDebug(lcFramework) << "a pause of" << ms << "ms asked on the main thread, not taken";
}

GlobalPara *GlobalPara::get_instance()
{
    static GlobalPara *instance = [] {
        auto *p = new GlobalPara();
        // Saved on an orderly exit: the application object outlives no static, so hook its end.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, p,
                             [p] { p->save(); });
        return p;
    }();
    return instance;
}

SqlPara *SqlPara::get_instance()
{
    static SqlPara instance;
    return &instance;
}
