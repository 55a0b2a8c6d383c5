#pragma once

#include <QString>
#include <QStringList>

// The one rule for turning a name that comes from a file, a parameter or an imported pack or
// archive (a user, a material, an archive entry) into part of a path: a name is exactly one path
// component below the folder it is meant for. Header only, so that the archive reader, which
// works without the module framework, applies the same rule.
namespace SafePath {

// Not empty, not "." and without "..", "/", "\" or NUL: nothing that could climb out of the
// folder, name a folder further down, or be cut short when the name becomes a file name.
inline bool isSafeName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1String("..")) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

// base/folder/file, where folder is zero or more names separated by "/" (such as
// "Guest/SelfMaterial") and file one name. Empty when any of those names is not safe, so that
// the result always lies inside base.
inline QString below(const QString &base, const QString &folder, const QString &file)
{
    if (!isSafeName(file))
        return {};
    QString path = base;
    QStringList parts;
    for (const QString &part : folder.split(QLatin1Char('/'))) {
        if (part.isEmpty())
            continue;
        if (!isSafeName(part))
            return {};
        parts << part;
    }
    parts << file;
    for (const QString &part : qAsConst(parts)) {
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += part;
    }
    return path;
}

} // namespace SafePath
