#include "languagepack.h"

#include "board.h"
#include "inifile.h"
#include "systemlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const QString LanguagePack::kStickFolder = BoardPaths::usbStick() + QStringLiteral("/Language");
const QString LanguagePack::kInstalledFolder = BoardPaths::languageFolder() + QLatin1Char('/');

namespace {
LanguagePack::Copier g_copier;
} // namespace

void LanguagePack::setCopier(Copier copier)
{
    g_copier = std::move(copier);
}

QString LanguagePack::stagingPath(const QString &target)
{
    const QFileInfo info(target);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new");
}

bool LanguagePack::isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

bool LanguagePack::isTranslation(const QString &file)
{
    // The bytes are loaded as they are: QTranslator::load(name) would also try other names
    // derived from this one.
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = in.readAll();
    QTranslator translator;
    return translator.load(reinterpret_cast<const uchar *>(data.constData()), data.size());
}

LanguagePack::Outcome LanguagePack::update()
{
    m_replaced.clear();
    m_invalid.clear();
    Board &board = Board::instance();
    const QDir stick(board.path(kStickFolder));
    if (!QFileInfo(stick.path()).isDir())
        return NoStick;
    const QString installed = board.path(kInstalledFolder);

    // Regular files only: a link on the stick could point anywhere, a folder is not a translation.
    QStringList names;
    const QFileInfoList entries =
        stick.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        qCInfo(lcTavrio).noquote() << name;
        if (!isPlainFileName(name) || name.startsWith(QLatin1Char('.')) || !entry.isFile() ||
            entry.isSymLink() || !QFileInfo::exists(installed + name))
            continue;
        names << name;
    }

    // Every file is copied and loaded as a translation before the first one replaces anything:
    // a pack with one bad file changes nothing.
    Outcome outcome = Updated;
    QStringList staged;
    for (const QString &name : qAsConst(names)) {
        const QString target = installed + name;
        if (!stage(stick.filePath(name), target)) {
            outcome = Failed;
            break;
        }
        staged << target;
        if (!isTranslation(stagingPath(target))) {
            qCWarning(lcTavrio).noquote()
                << QStringLiteral("not a translation, nothing replaced: ") + name;
            m_invalid = name;
            outcome = Invalid;
            break;
        }
    }
    if (outcome == Updated) {
        for (const QString &target : qAsConst(staged)) {
            if (!swapIn(target)) {
                outcome = Failed;
                break;
            }
            m_replaced << QFileInfo(target).fileName();
        }
    }
    for (const QString &target : qAsConst(staged))
        QFile::remove(stagingPath(target));

    // The program ends right after an update: this last command is waited for.
    const int status = board.system(board.openToAllCommand(kInstalledFolder.chopped(1)));
    qCInfo(lcTavrio).noquote() << QStringLiteral("chomd Language: %1").arg(status);
    if (outcome != Updated) {
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("update language error,please contact develop");
        return outcome;
    }
    qCInfo(lcTavrio).noquote() << QStringLiteral("update language success,please reboot");
    return Updated;
}

bool LanguagePack::stage(const QString &source, const QString &target)
{
    const QString staging = stagingPath(target);
    // A copy left behind by a power cut during an earlier update.
    QFile::remove(staging);
    const bool copied = g_copier ? g_copier(source, staging) : QFile::copy(source, staging);
    if (!copied) {
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("could not copy %1 to %2").arg(source, staging);
        QFile::remove(staging);
        return false;
    }
    // The panel is switched off right after an update: what was written must be on the storage.
    Ini::syncFile(staging);
    return true;
}

bool LanguagePack::swapIn(const QString &target)
{
    const QString staging = stagingPath(target);
    // rename(2) swaps the file in one step (QFile::rename will not replace an existing file).
    if (std::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        qCWarning(lcTavrio).noquote()
            << QStringLiteral("could not replace %1: %2")
                   .arg(target, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    Ini::syncFolder(QFileInfo(target).path());
    return true;
}
