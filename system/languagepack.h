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
        Failed,  // a copy or a swap failed: the files not yet swapped are the old ones
        Invalid, // a stick file is not a translation: nothing was replaced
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

    // Whether file holds a translation the panel can load.
    static bool isTranslation(const QString &file);

    Outcome update();
    // The names replaced by the last update, in order.
    QStringList replaced() const { return m_replaced; }
    // The stick file that was not a translation (Invalid), else empty.
    QString invalidFile() const { return m_invalid; }

private:
    // Copies source beside target under the staging name and makes sure it is on the storage.
    bool stage(const QString &source, const QString &target);
    // The installed file is only ever swapped whole for a complete copy that loads as a
    // translation: whatever fails leaves the old translation in place, so the panel never starts
    // without one.
    bool swapIn(const QString &target);
    QStringList m_replaced;
    QString m_invalid;
};
