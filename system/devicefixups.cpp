/*
 * Maintenance steps for the panel's device: an audio set-up that runs once behind a marker file,
 * and the removal of oversized session logs. Shell commands go through Board::system() in
 * runLogged(), which logs any non-zero status together with the command line.
 */
#include "devicefixups.h"

#include "board.h"
#include "systemlog.h"

#include <QFile>
#include <QFileInfo>

namespace DeviceFixups {

const QString kAudioMarker = BoardPaths::audioMarker();

QStringList errorLogs()
{
    return BoardPaths::sessionLogs();
}

namespace {
void runLogged(const QString &commandLine)
{
    const int status = Board::instance().system(commandLine);
    if (status != 0)
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("命令启动失败，退出码：%1 (%2)").arg(status).arg(commandLine);
}
} // namespace

void fixNoAudioOutput()
{
    Board &board = Board::instance();
    const QString chownWatchdog = QStringLiteral("sudo chown rvk /dev/watchdog");
    const QFileInfo marker(board.path(kAudioMarker));
    // With the marker present, the one-time set-up has already run, so only the watchdog ownership
    // is applied again.
    if (marker.exists() && marker.isFile()) {
        runLogged(chownWatchdog);
        return;
    }
    // The marker is made before the commands, so the set-up and its reboot happen at most once
    // even if a command fails. If the marker cannot be made, nothing runs.
    QFile file(marker.filePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcTavrio).noquote() << QStringLiteral("文件创建失败: %1").arg(file.errorString());
        return;
    }
    file.close();
    runLogged(QStringLiteral("gpasswd -a rvk pulse-access"));
    runLogged(QStringLiteral("sudo sed -i  \"s/root/rvk/\" /etc/slim.conf"));
    runLogged(chownWatchdog);
    // The reboot is last, after every other command has been run.
    runLogged(QStringLiteral("sudo reboot"));
}

bool isOversizedErrorLog(qint64 bytes)
{
    // A size counts as oversized when its count of MiB, as computed here, exceeds
    // kErrorLogLimitMiB.
    return bytes / kMiB > kErrorLogLimitMiB;
}

void cleanErrorLogs()
{
    // A missing log is only logged. Each existing log is sized, and removed when oversized, with
    // the reason logged if removal fails.
    for (const QString &boardPath : errorLogs()) {
        const QString path = Board::instance().path(boardPath);
        const QFileInfo info(path);
        if (!info.exists()) {
            qCInfo(lcTavrio).noquote() << boardPath + QStringLiteral(" File not exists");
            continue;
        }
        qCInfo(lcTavrio).noquote() << QStringLiteral("File : ") + boardPath;
        const qint64 bytes = info.size();
        const double mib = static_cast<double>(bytes / kMiB);
        qCInfo(lcTavrio).noquote()
            << QStringLiteral("%1 bytes %2 MB").arg(bytes).arg(mib, 0, 'f', 2);
        if (!isOversizedErrorLog(bytes)) {
            qCInfo(lcTavrio).noquote() << QStringLiteral("File size below 100MB");
            continue;
        }
        QFile file(path);
        if (file.remove())
            qCInfo(lcTavrio).noquote() << QStringLiteral("Successfully deleted");
        else
            qCWarning(lcTavrio).noquote() << QStringLiteral("Failed to delete: %1 Error: %2")
                                                 .arg(boardPath, file.errorString());
    }
}

} // namespace DeviceFixups
