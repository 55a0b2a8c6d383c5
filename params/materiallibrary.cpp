/*
 * Manages the users' material folders below MainMaterial. It creates a user with eight slot files
 * and info.ini, renames users and self-material files, and lists and deletes users. It also checks
 * what the screens read and write there. The same default maps serve creation and repair:
 * checkedValue falls back to them when a stored value is outside kKeyRanges. Names go through
 * isSafeName, and self-material paths also go through the DataDeleter's permitted(). Pending Ini
 * writes are flushed before a rename.
 */
#include "materiallibrary.h"
#include "paramlog.h"

#include "board.h"
#include "folderqueries.h"
#include "inifile.h"
#include "safepath.h"
#include "setpointranges.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

const QString MaterialLibrary::kDefaultUser = QStringLiteral("Guest");
const QString MaterialLibrary::kDefaultPassword = QStringLiteral("927304");

namespace {

struct SlotDefault
{
    // Slot creation values; slotValues copies seconds into m_nDestTimer, m_nDestTimer1 and
    // m_nDestTimer2.
    int temperature;
    int seconds;
    int press;
};

// Slots 0..7: main screen, DTF, MDF, HTV, cloth, crystal, metal plate, slate.
const SlotDefault kSlots[8] = {{100, 60, 30}, {160, 15, 30},  {180, 120, 30}, {160, 15, 30},
                               {180, 60, 30}, {180, 240, 30}, {180, 60, 30},  {190, 480, 30}};

QMap<QString, QString> materialValues(int temperature, int timer, int timer1, int timer2, int press)
{
    // The nine keys every material file holds, with m_nDestTimer3 and m_nDestTimer4 at 0 and two
    // segments starting at index 0.
    return {{QStringLiteral("m_nDestTemperature"), QString::number(temperature)},
            {QStringLiteral("m_nDestTimer"), QString::number(timer)},
            {QStringLiteral("m_nDestTimer1"), QString::number(timer1)},
            {QStringLiteral("m_nDestTimer2"), QString::number(timer2)},
            {QStringLiteral("m_nDestTimer3"), QStringLiteral("0")},
            {QStringLiteral("m_nDestTimer4"), QStringLiteral("0")},
            {QStringLiteral("m_nDestPress"), QString::number(press)},
            {QStringLiteral("m_nSegmentCount"), QStringLiteral("2")},
            {QStringLiteral("m_nCurCountIndex"), QStringLiteral("0")}};
}

struct KeyRange
{
    const char *key;
    double min;
    double max;
};

// What a material may hold: the set-point ranges (an unused segment is 0 s), up to four
// segments and the index of one of them.
using SetpointRanges::kMaxSegments;
using SetpointRanges::kSeconds;
using SetpointRanges::kTemperatureC;
// These are inclusive bounds for checkedValue. Keys must match materialValues exactly, or a
// damaged value passes unchecked.
const KeyRange kKeyRanges[] = {{"m_nDestTemperature", kTemperatureC.min, kTemperatureC.max},
                               {"m_nDestTimer", kSeconds.min, kSeconds.max},
                               {"m_nDestTimer1", 0, kSeconds.max},
                               {"m_nDestTimer2", 0, kSeconds.max},
                               {"m_nDestTimer3", 0, kSeconds.max},
                               {"m_nDestTimer4", 0, kSeconds.max},
                               {"m_nDestPress", 0, 999},
                               {"m_nSegmentCount", 1, kMaxSegments},
                               {"m_nCurCountIndex", 0, kMaxSegments - 1}};

const QRegularExpression &slotFileName()
{
    // Matches only a single digit 0 to 7 followed by ".ini", so "8.ini", "07.ini" and "-1.ini" are
    // not slot files. The capture is the slot number.
    static const QRegularExpression name(QStringLiteral("^([0-7])\\.ini$"));
    return name;
}

void touch(const QString &file)
{
    // An existing file keeps its contents, and a failed create is ignored.
    if (QFileInfo::exists(file))
        return;
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.close();
}

} // namespace

MaterialLibrary::MaterialLibrary(const QString &techPath, const DataDeleter &deleter)
    : m_techPath(techPath), m_deleter(deleter)
{}

bool MaterialLibrary::isSafeName(const QString &name)
{
    return SafePath::isSafeName(name);
}

QMap<QString, QString> MaterialLibrary::slotValues(int slot)
{
    // Out-of-range slots are clamped: -1 gets slot 0's values and 12 gets slot 7's.
    const SlotDefault &d = kSlots[qBound(0, slot, 7)];
    return materialValues(d.temperature, d.seconds, d.seconds, d.seconds, d.press);
}

QMap<QString, QString> MaterialLibrary::selfMaterialValues()
{
    return materialValues(100, 60, 60, 0, 30);
}

QString MaterialLibrary::mainMaterialPath() const
{
    // The path is joined without a separator, so m_techPath must end in "/".
    return m_techPath + QStringLiteral("MainMaterial");
}

QString MaterialLibrary::userFolder(const QString &user) const
{
    return mainMaterialPath() + '/' + user;
}

void MaterialLibrary::openPermissions()
{
    Board::instance().openToAll(BoardPaths::mainMaterials());
}

bool MaterialLibrary::addNewUser(const QString &user, const QString &password)
{
    if (!isSafeName(user)) {
        qCWarning(lcParamMge) << "refused user name" << user;
        return false;
    }
    const QString folder = userFolder(user);
    if (!QFileInfo(folder).isDir()) {
        if (QDir().mkdir(folder))
            qCDebug(lcParamMge) << "dirUserpath=" << folder;
        // SelfMaterial is made only together with a new user folder, so an existing user keeps its
        // self-materials.
        QDir().mkdir(folder + QStringLiteral("/SelfMaterial"));
    }
    openPermissions();

    // The folder is not checked: like the panel always did, the files are written anyway and a
    // failure shows as a missing user in the list.
    for (int slot = 0; slot < 8; ++slot) {
        // Each slot is overwritten with its creation values.
        const QString file = QStringLiteral("%1/%2.ini").arg(folder).arg(slot);
        touch(file);
        Ini::write(file, slotValues(slot));
    }
    const QString info = folder + QStringLiteral("/info.ini");
    touch(info);
    Ini::write(info, {{QStringLiteral("m_sPassWord"), password},
                      {QStringLiteral("m_sCteateTime"), QDateTime::currentDateTime().toString(
                                                            QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("m_sSelName"), QStringLiteral("Default")}});
    qCDebug(lcParamMge) << "创建用户文件完成，"
                        << " dirUserpath=" << folder << " strUserPwd" << info;
    return true;
}

bool MaterialLibrary::modifyUser(const QString &user, const QString &newUser)
{
    qCDebug(lcParamMge) << "原命名：" << user << "新命名：" << newUser;
    bool result = false;
    if (!isSafeName(user) || !isSafeName(newUser)) {
        qCWarning(lcParamMge) << "refused user rename" << user << newUser;
    } else if (!QFileInfo(userFolder(user)).isDir()) {
        // A missing old folder counts as success.
        result = true;
    } else {
        // Changes still on their way into the old folder must land before it moves.
        Ini::flush();
        // Checking the new name first means a rename never lands on an existing user's folder.
        result = !QFileInfo::exists(userFolder(newUser)) &&
                 QDir().rename(userFolder(user), userFolder(newUser));
    }
    openPermissions();
    return result;
}

QStringList MaterialLibrary::userNames() const
{
    return FolderQueries::folderListing(mainMaterialPath());
}

int MaterialLibrary::addNewSelfmaterial(const QString &materialpath, const QString &filename)
{
    const QString path = materialpath + '/' + filename + QStringLiteral(".ini");
    qCDebug(lcParamMge) << "path=" << path << "materialpath=" << materialpath
                        << "filename=" << filename;
    // materialpath is not name-checked itself; permitted() requires the file to lie inside a data
    // folder.
    if (!isSafeName(filename) || m_deleter.permitted(path).isEmpty()) {
        qCWarning(lcParamMge) << "refused self-material" << path;
        return -1;
    }
    touch(path);
    openPermissions();
    Ini::write(path, selfMaterialValues());
    return 0;
}

bool MaterialLibrary::modifySelfmaterial(const QString &path, const QString &newPath)
{
    qCDebug(lcParamMge) << "原路径名：" << path << "新路径名：" << newPath;
    bool result = false;
    const QFileInfo from(path);
    const QFileInfo to(newPath);
    const bool sameFolder =
        QDir::cleanPath(from.absolutePath()) == QDir::cleanPath(to.absolutePath());
    // Old and new must share a folder, the new names must be safe, and the old path must be
    // permitted. For example, "S/a.ini" to "S/b.ini" passes, while "S/a.ini" to "b.ini" is
    // refused.
    if (!sameFolder || !isSafeName(to.completeBaseName()) || !isSafeName(to.fileName()) ||
        m_deleter.permitted(path).isEmpty()) {
        qCWarning(lcParamMge) << "refused self-material rename" << path << newPath;
    } else if (from.isFile() && !to.exists()) {
        Ini::flush();
        result = QFile::rename(path, newPath);
    }
    openPermissions();
    return result;
}

QStringList MaterialLibrary::partsBelowLibrary(const QString &file) const
{
    // Both sides are cleaned, so ".../MainMaterial/Guest/../Guest/3.ini" gives {"Guest", "3.ini"}.
    // The trailing "/" keeps a sibling such as "MainMaterialX" out.
    const QString root = QDir::cleanPath(mainMaterialPath()) + '/';
    const QString cleaned = QDir::cleanPath(file);
    if (!cleaned.startsWith(root))
        return {};
    return cleaned.mid(root.size()).split('/');
}

bool MaterialLibrary::acceptsFile(const QString &file) const
{
    const QStringList parts = partsBelowLibrary(file);
    // Files outside MainMaterial are not the library's concern.
    if (parts.isEmpty())
        return true;
    if (parts.size() == 2)
        return slotFileName().match(parts.at(1)).hasMatch() || parts.at(1) == "info.ini";
    return parts.size() == 3 && parts.at(1) == QLatin1String("SelfMaterial");
}

QString MaterialLibrary::checkedValue(const QString &file, const QString &key,
                                      const QString &value) const
{
    const QStringList parts = partsBelowLibrary(file);
    QMap<QString, QString> defaults;
    if (parts.size() == 2) {
        const QRegularExpressionMatch slot = slotFileName().match(parts.at(1));
        if (!slot.hasMatch())
            return value;
        defaults = slotValues(slot.captured(1).toInt());
    } else if (parts.size() == 3 && parts.at(1) == QLatin1String("SelfMaterial")) {
        defaults = selfMaterialValues();
    } else {
        return value;
    }
    for (const KeyRange &range : kKeyRanges) {
        if (key != QLatin1String(range.key))
            continue;
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number) && number >= range.min && number <= range.max)
            return value;
        qCWarning(lcParamMge).noquote() << "damaged material value" << key << "=" << value << "in"
                                        << file << "read as" << defaults.value(key);
        return defaults.value(key);
    }
    return value;
}

QStringList MaterialLibrary::deleteAllUsers()
{
    QStringList failed;
    for (const QString &user : userNames()) {
        // deleteFile removes only folders inside a data folder that are not kept; each refused
        // user is reported.
        if (!m_deleter.deleteFile(userFolder(user)))
            failed << user;
    }
    return failed;
}
