#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Replaces the installed translation files with their namesakes from the USB stick. Files of the
// stick that the panel does not already have are left alone: a stick cannot add files to the
// program's folder, only renew the existing translations.
class LanguagePack
{
public:
    enum Outcome
    {
        NoStick, // the stick has no language folder: nothing happened
        Updated,
        Failed,
    };

    static const QString kStickFolder;     // "/mnt/disk/Language"
    static const QString kInstalledFolder; // "/home/rvk/Public/QZLaser/Language/"

    // A name that stays inside the folder it is joined to: no path parts, not "." or "..".
    static bool isPlainFileName(const QString &name);

    // Copies one stick file to a new path, false when the copy is not complete. Tests replace it
    // to pull the stick out halfway through a copy; nullptr restores the plain file copy.
    using Copier = std::function<bool(const QString &source, const QString &target)>;
    static void setCopier(Copier copier);

    // Where a translation is copied before it takes the installed file's place: beside it, so
    // the rename stays on one file system, and hidden, so it is never taken for a translation.
    static QString stagingPath(const QString &target);

    Outcome update();
    // The names replaced by the last update, in order.
    QStringList replaced() const { return m_replaced; }

private:
    // The installed file is only ever swapped whole for a complete copy: a copy that fails
    // leaves the old translation in place, so the panel never starts without one.
    bool replace(const QString &source, const QString &target);
    QStringList m_replaced;
};
