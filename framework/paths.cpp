/*
 * Resolves the panel's folders from two roots, the build-time project folder and the executable's
 * folder, with TAVRIO_HOME standing in for both when set. dataFolder and dataRoot prefer the tree
 * beside the executable whenever the folder they look for exists there. join glues path pieces
 * without doubled or missing separators.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef TAVRIO_PROJECT_DIR
#define TAVRIO_PROJECT_DIR "."
#endif

namespace {
// Empty when TAVRIO_HOME is unset or empty; otherwise it is made absolute and cleaned, so a
// relative value is read against the current folder.
QString homeOverride()
{
    const QString home = qEnvironmentVariable("TAVRIO_HOME");
    return home.isEmpty() ? QString() : QDir::cleanPath(QDir(home).absolutePath());
}
} // namespace

namespace Paths {

QString projectDir()
{
    const QString home = homeOverride();
    return home.isEmpty() ? QDir::cleanPath(QStringLiteral(TAVRIO_PROJECT_DIR)) : home;
}

QString executableDir()
{
    const QString home = homeOverride();
    if (!home.isEmpty())
        return home;
    // Before a QCoreApplication exists, applicationDirPath cannot be asked, so the current folder
    // stands in.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString dataFolder(const QString &name, const QString &besideName)
{
    const QString beside = executableDir() + "/" + (besideName.isEmpty() ? name : besideName);
    // Only a folder counts: a stray file of the same name must not become the data folder.
    if (QFileInfo(beside).isDir())
        return beside + "/";
    return QStringLiteral("%1/%2/").arg(projectDir(), name);
}

QString configDir()
{
    return dataFolder(QStringLiteral("Config"));
}

QString dataRoot()
{
    const QString beside = executableDir() + QStringLiteral("/Config");
    // Decided by the Config folder alone, unlike dataFolder, which checks the folder it is asked
    // for.
    return QFileInfo(beside).isDir() ? executableDir() + "/" : projectDir() + "/";
}

QString logDir()
{
    return executableDir() + QStringLiteral("/Log/");
}

QString join(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const bool aSep = a.endsWith('/');
    const bool bSep = b.startsWith('/');
    // Example: join("a/", "/b") drops one slash and join("a", "b") adds one, both giving "a/b".
    if (aSep && bSep)
        return a + b.mid(1);
    if (aSep || bSep)
        return a + b;
    return a + '/' + b;
}

QString join(const QString &a, const QString &b, const QString &c)
{
    return join(join(a, b), c);
}

} // namespace Paths
