/*
 * Carries both sides of the file exchange with the update program. takeVerdict reads the verdict
 * file once and deletes it. HealthReport writes the health file a single time, after frameShown
 * and controllerAnswered have both been called, in either order. Both files are reached through
 * Board::instance().path.
 */
#include "updatereport.h"

#include "board.h"
#include "systemlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UpdateReport {

QString healthFile()
{
    return QStringLiteral("/run/tavrio-update/health");
}

QString verdictFile()
{
    return BoardPaths::installFolder() + QStringLiteral("/Log/update-verdict");
}

Verdict takeVerdict()
{
    Verdict verdict;
    QFile file(Board::instance().path(verdictFile()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return verdict;
    // A few lines "name=value"; anything else in the file is ignored.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    file.close();
    for (const QByteArray &line : lines) {
        const int equals = line.indexOf('=');
        // indexOf gives -1 for a line without '=' and 0 for one that starts with it, so "=x" is
        // skipped while "verdict=updated" splits at 7; a later duplicate key overwrites an earlier
        // one.
        if (equals <= 0)
            continue;
        const QString name = QString::fromUtf8(line.left(equals)).trimmed();
        const QString value = QString::fromUtf8(line.mid(equals + 1)).trimmed();
        if (name == QLatin1String("verdict"))
            verdict.kind = value;
        else if (name == QLatin1String("version"))
            verdict.version = value;
    }
    // The file is removed even when it held no known key, so a verdict is shown at most once; if
    // removal fails, only a warning is logged and the same verdict is read again at the next
    // start.
    if (!QFile::remove(file.fileName()))
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("update verdict could not be removed: ") + file.fileName();
    qCInfo(lcTavrio).noquote()
        << QStringLiteral("update verdict: %1 %2").arg(verdict.kind, verdict.version);
    return verdict;
}

} // namespace UpdateReport

void HealthReport::frameShown()
{
    m_frame = true;
    reportIfHealthy();
}

void HealthReport::controllerAnswered()
{
    m_controller = true;
    reportIfHealthy();
}

void HealthReport::reportIfHealthy()
{
    // m_reported makes this one-shot: whichever sign of life comes second triggers the single
    // report.
    if (m_reported || !m_frame || !m_controller)
        return;
    // Set before the folder check and the write, so a missing folder or a failed write is never
    // retried on a later call.
    m_reported = true;
    // A folder in memory (/run), made by the package for the panel's group: nothing to sync. A
    // board without it (no update program installed) gets no report.
    const QString path = Board::instance().path(UpdateReport::healthFile());
    if (!QFileInfo(QFileInfo(path).path()).isDir())
        return;
    QFile file(path);
    // Truncate replaces any earlier report; a negative write result counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArrayLiteral("version=" TAVRIO_VERSION "\nstatus=healthy\n")) < 0) {
        qCWarning(lcTavrio).noquote() << QStringLiteral("health report not written: ") + path;
        return;
    }
    qCInfo(lcTavrio).noquote() << QStringLiteral(
        "healthy: first frame shown, controller answering");
}
