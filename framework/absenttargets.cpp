/*
 * Keeps a fixed table of module names that senders address with no module behind them, each with a
 * reason, and a process-wide set of names already logged. reason scans the table for a name.
 * noteDropped records the name under a mutex and then logs it once per name outside the lock: at
 * info level with the reason for a name in the table, at warning level for any other. resetNoted
 * empties the set, so the next dropped command to each name is logged again.
 */
#include "absenttargets.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

Q_LOGGING_CATEGORY(lcModuleHost, "tavrio.modules")

namespace {

struct AbsentModule
{
    const char *name;
    const char *reason;
};

// Every name a sender of this program addresses without a module behind it, and the few more of
// the shared code's machine kinds, so that a call added later finds its reason here.
const AbsentModule kAbsent[] = {
    {"cad_2d", "drawing editor of the laser machines (thumbnails, current drawing)"},
    {"CadMgr2D", "drawing manager of the laser machines (re-reads the machine parameters)"},
    {"preview_cad_2d", "drawing preview of the laser machines"},
    {"communicate_mge", "link to a computer or second board (parameter and update transfers)"},
    {"CommunicateMge_Serial", "serial variant of the link to a computer or second board"},
    {"ComTcpClient", "network client of the link to a computer"},
    {"Tcp_FileTransfer", "file transfer to a computer (told when the program leaves and returns)"},
    {"GrblLaserMotion", "motion module of the Grbl laser machines"},
    {"MarlinPrintMotion", "motion module of the Marlin printers"},
    {"GtsGlueMotion", "motion module of the glue machines"},
    {"VisionFunc", "camera module of the vision machines"},
    {"Builder", "module of another machine kind"},
    {"TMotor", "module of another machine kind"},
    {"OneLaser", "module of another machine kind"},
    {"OneGlue", "module of another machine kind"},
};

QMutex g_mutex;
QSet<QString> g_noted;

} // namespace

namespace AbsentTargets {

// Compares the name against each entry as Latin-1. The QString() returned for a name not in the
// table is null, and noteDropped tests for exactly that with isNull.
QString reason(const QString &name)
{
    for (const AbsentModule &module : kAbsent) {
        if (name == QLatin1String(module.name))
            return QString::fromLatin1(module.reason);
    }
    return QString();
}

// The check and the insert happen under one lock, so when two threads drop commands to the same
// name at once, only one of them logs. The lookup and the logging run after the lock is released.
bool noteDropped(const QString &name, const QString &cmd)
{
    {
        QMutexLocker lock(&g_mutex);
        if (g_noted.contains(name))
            return false;
        g_noted.insert(name);
    }
    const QString why = reason(name);
    if (why.isNull()) {
        qCWarning(lcModuleHost).noquote()
            << "no module named" << name << "; dropped (and later ones to it):" << cmd;
    } else {
        qCInfo(lcModuleHost).noquote() << "no module" << name << "on this panel (" + why + ");"
                                       << "dropped (and later ones to it):" << cmd;
    }
    return true;
}

void resetNoted()
{
    QMutexLocker lock(&g_mutex);
    g_noted.clear();
}

} // namespace AbsentTargets
