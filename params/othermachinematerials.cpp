/*
 * Creates, rewrites and deletes material folders for the laser and glue machine kinds, and handles
 * the vision thickness commands. Material files are filled from key tables: each key takes either
 * a value read from the module's settings store or a fixed constant, and writeFiles writes them as
 * a main file plus numbered per-layer copies. Every create or rewrite first passes materialFolder,
 * which keeps writes inside the technology library. It then ends in finish, which publishes the
 * material name, and for laser materials in a transfer when the controller is connected. The
 * thickness commands share lastMaterialThick and lastThickOffset with the host through the
 * ParamContext references. material_change and current_material set these values, and thickoffset
 * reads them.
 */
#include "othermachinematerials.h"
#include "paramlog.h"

#include "basemodule.h"
#include "commandstring.h"
#include "folderqueries.h"
#include "inifile.h"
#include "materiallibrary.h"
#include "messagebox.h"
#include "qmlsignal.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

const QString OtherMachineMaterials::kLaserPack = QStringLiteral("KT420");
const QString OtherMachineMaterials::kGluePack = QStringLiteral("VAZiza1080");

namespace {

// Number of per-layer copies of each material file. writeFiles names them 0.ini up to count-1.ini,
// so a laser file gets 0.ini to 11.ini and a glue file gets 0.ini to 23.ini.
constexpr int kLaserLayers = 12;
constexpr int kGlueLayers = 24;

// Key, the global holding the value of a new material and its default, the global holding the
// value of a rewrite and its default. A key without globals is written as the constant.
struct KeySource
{
    // Key written to the material file.
    const char *key;
    // Settings key read when a new material is created. Null means the constant in value is
    // written as it stands.
    const char *newGlobal;
    // Settings key read when a material is rewritten. In every table below it equals key, so a
    // rewrite copies the value currently held under that same name.
    const char *rewriteGlobal;
    const char *value; // default, or the constant
};

// Cutting keys. For a new material, m_dCutSpeed reads the store's m_dNewCutSpeed with default
// "10", while m_dCutJumpSpeed is always written as "100".
const KeySource kCutting[] = {
    {"m_dCutSpeed", "m_dNewCutSpeed", "m_dCutSpeed", "10"},
    {"m_dCutJumpSpeed", nullptr, nullptr, "100"},
    {"m_nCutLaserPower", "m_nNewCutLaserPower", "m_nCutLaserPower", "50"},
    {"m_nCutGasPower", "m_nNewCutGasPower", "m_nCutGasPower", "50"},
};

const KeySource kEngraving[] = {
    {"m_dEngSpeed", "m_dNewEngSpeed", "m_dEngSpeed", "200"},
    {"m_dEngJumpSpeed", nullptr, nullptr, "100"},
    {"m_nMinLaserPower", nullptr, nullptr, "0"},
    {"m_nMaxLaserPower", "m_nNewMaxLaserPower", "m_nMaxLaserPower", "50"},
    {"m_nEngGasPower", "m_nNewEngGasPower", "m_nEngGasPower", "50"},
    {"m_dEngPrecision", "m_dNewEngPrecision", "m_dEngPrecision", "0.2"},
    {"m_dBlankSize", nullptr, nullptr, "2"},
    {"m_nEnableBlank", nullptr, nullptr, "0"},
    {"m_nEnableFram", nullptr, nullptr, "0"},
};

// Vision keys. All of them read a global in both modes, so none of these values is fixed.
const KeySource kVision[] = {
    {"m_dMatchScore", "m_dNewMatchScore", "m_dMatchScore", "0.8"},
    {"m_dDefMatchScore", "m_dNewDefMatchScore", "m_dDefMatchScore", "0.95"},
    {"m_nSmooth", "m_nNewSmooth", "m_nSmooth", "30"},
    {"m_dAngleStar", "m_dNewAngleStar", "m_dAngleStar", "-45"},
    {"m_dAngleExternt", "m_dNewAngleExternt", "m_dAngleExternt", "360"},
    {"m_dOverLapVal", "m_dNewOverLapVal", "m_dOverLapVal", "0.9"},
    {"m_dScaleNum", "m_dNewScaleNum", "m_dScaleNum", "0.04"},
    {"m_dGreedNum", "m_dNewGreedNum", "m_dGreedNum", "0.9"},
    {"m_nDeformation", "m_nNewDeformation", "m_nDeformation", "2"},
    {"m_dDefAreaPercent", "m_dNewDefAreaPercent", "m_dDefAreaPercent", "10"},
    {"m_nDifferenceArea", "m_nNewDifferenceArea", "m_nDifferenceArea", "15000"},
    {"m_nGlueExposure", "m_nNewGlueExposure", "m_nGlueExposure", "35000"},
    {"m_dGlueGain", "m_dNewGlueGain", "m_dGlueGain", "0"},
};

// Constant dispensing values for Point files, with no store lookups. The static map is built on
// the first call and reused after that.
const QMap<QString, QString> &pointValues()
{
    static const QMap<QString, QString> values{
        {"m_dGluePointSpeed", "13000"}, {"m_dPointPspLen", "3"},
        {"m_nPointHighTime", "22"},     {"m_dExtensionStartLen", "0"},
        {"m_dExtensionEndingLen", "0"}, {"m_nCircleDelayPoint", "0"},
    };
    return values;
}

// Constant dispensing values shared by Line and Line1. Here m_dExtensionStartLen and
// m_dExtensionEndingLen are 3 and 2, while the point values use 0 for both.
const QMap<QString, QString> &lineValues()
{
    static const QMap<QString, QString> values{
        {"m_dGlueLineSpeed", "100"},     {"m_dLinePspLen", "3"},
        {"m_dAdvanceOpenGlueTime", "0"}, {"m_dAdvanceCloseGlueTime", "35"},
        {"m_dExtensionStartLen", "3"},   {"m_dExtensionEndingLen", "2"},
        {"m_dDrawingHeight", "10"},      {"m_dDrawingSpeed", "120"},
        {"m_nCircleDelayLine", "0"},     {"m_dLinePauseLen", "1.5"},
    };
    return values;
}

// Builds the key-to-value map from one key table. rewrite picks the rewrite global, and otherwise
// the new-material global. With rewrite false, kCutting gives m_dCutSpeed =
// try_get_ini_para("m_dNewCutSpeed", "10") and m_dCutJumpSpeed = "100". Because the result is a
// QMap, it comes back sorted by key.
template <size_t N>
QMap<QString, QString> valuesOf(const KeySource (&keys)[N], bool rewrite, const BaseModule &module)
{
    QMap<QString, QString> values;
    for (const KeySource &k : keys) {
        const char *global = rewrite ? k.rewriteGlobal : k.newGlobal;
        values.insert(QLatin1String(k.key), global ? module.try_get_ini_para(QLatin1String(global),
                                                                             QLatin1String(k.value))
                                                   : QLatin1String(k.value));
    }
    return values;
}

// Rounds to one decimal, halves away from zero. For example, 1.46 becomes 14.6, which std::round
// turns into 15, giving 1.5. Likewise 1.25 becomes 12.5, then 13, giving 1.3.
double roundedToTenth(double value)
{
    return std::round(value * 10.0) / 10.0;
}

// Always uses one decimal, so 2 becomes "thickoffset_2.0" and 1.5 becomes "thickoffset_1.5". An
// unrounded thickness such as 1.46 formats to "thickoffset_1.5", which keeps it on the same key as
// its rounded form.
QString thicknessKey(double thickness)
{
    return QStringLiteral("thickoffset_") + QString::number(thickness, 'f', 1);
}

// Leaves an existing file untouched. Otherwise it makes the parent folders and an empty file. If
// the open fails, nothing is reported.
void createEmptyFile(const QString &file)
{
    if (QFileInfo::exists(file))
        return;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile create(file);
    if (create.open(QIODevice::WriteOnly))
        create.close();
}

} // namespace

// Uses up to ten significant digits with trailing zeros dropped. For example, 2.0 gives "2", and
// 1.5 + 0.2 gives "1.7" even though the double sum is 1.7000000000000002.
QString OtherMachineMaterials::shortNumber(double value)
{
    return QString::number(value, 'g', 10);
}

QMap<QString, QString> OtherMachineMaterials::cuttingValues(Values which) const
{
    return valuesOf(kCutting, which == RewriteValues, m_ctx.module);
}

QMap<QString, QString> OtherMachineMaterials::engravingValues(Values which) const
{
    return valuesOf(kEngraving, which == RewriteValues, m_ctx.module);
}

QMap<QString, QString> OtherMachineMaterials::visionValues(Values which) const
{
    return valuesOf(kVision, which == RewriteValues, m_ctx.module);
}

// With base LaserCut and 12 layers, this writes folder/LaserCut.ini (when main is true) and
// folder/LaserCut/0.ini to 11.ini, all with the same values. If main is false, only the layer
// files are written. If layers is zero or less, only the main file is written. Failed writes are
// logged and not returned, so callers carry on.
void OtherMachineMaterials::writeFiles(const QString &folder, const QString &base,
                                       const QMap<QString, QString> &values, bool main, int layers)
{
    if (main && !Ini::write(folder + '/' + base + QStringLiteral(".ini"), values))
        qCWarning(lcParamMge) << "material file not written:" << folder + '/' + base;
    if (layers <= 0)
        return;
    const QString layerFolder = folder + '/' + base;
    QDir().mkpath(layerFolder);
    for (int n = 0; n < layers; ++n) {
        if (!Ini::write(layerFolder + QStringLiteral("/%1.ini").arg(n), values))
            qCWarning(lcParamMge) << "material layer file not written:" << layerFolder << n;
    }
}

// Both sides are cleaned before the prefix test, so ".." segments are resolved first. A folder of
// techPath + "../Other" cleans to a path outside the library and is refused. The library folder
// itself is refused too, because the test needs something after library + '/'. A missing folder
// that passes the test is created here.
bool OtherMachineMaterials::materialFolder(const QString &folder) const
{
    const QString library = QDir::cleanPath(m_ctx.techPath);
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (!clean.startsWith(library + '/')) {
        qCWarning(lcParamMge) << "material folder outside the technology library refused:"
                              << folder;
        return false;
    }
    if (!QFileInfo(clean).isDir() && !QDir().mkpath(clean)) {
        qCWarning(lcParamMge) << "material folder cannot be made:" << folder;
        return false;
    }
    return true;
}

// Stores the name as the local m_strMaterialName and tells the screen through update_texturename.
void OtherMachineMaterials::finish(const QString &name)
{
    m_ctx.module.set_local_para(QStringLiteral("m_strMaterialName"), name);
    emit m_ctx.module.m_trans->update_texturename(name);
}

// Transfers only when m_nConnectStd is nonzero. A missing or non-numeric value reads as 0 and
// skips the transfer.
void OtherMachineMaterials::transferIfConnected()
{
    if (m_ctx.module.try_get_ini_para(QStringLiteral("m_nConnectStd"), QStringLiteral("0"))
            .toInt() != 0)
        m_ctx.transferTechFile();
}

// Reads m_nUseLayerSelfParam, which defaults to 0 when the key is missing.
int OtherMachineMaterials::layerFlag() const
{
    return m_ctx.module
        .try_get_ini_para(QStringLiteral("m_nUseLayerSelfParam"), QStringLiteral("0"))
        .toInt();
}

// ---- creating and rewriting materials ----------------------------------------------------------

void OtherMachineMaterials::AddNewMaterial(const QString &strMaterialPath,
                                           const QString &strMaterialName, int nUseLayerSelfParam)
{
    // The flag is ignored here: every new laser material gets both main files and all twelve layer
    // copies of each, filled from the new-material globals. finish and the transfer run even if
    // some writes failed, because writeFiles only logs failures.
    Q_UNUSED(nUseLayerSelfParam) // every new material gets its layer files
    if (!materialFolder(strMaterialPath))
        return;
    const QMap<QString, QString> cutting = cuttingValues(NewValues);
    const QMap<QString, QString> engraving = engravingValues(NewValues);
    writeFiles(strMaterialPath, QStringLiteral("LaserCut"), cutting, true, kLaserLayers);
    writeFiles(strMaterialPath, QStringLiteral("Engraving"), engraving, true, kLaserLayers);
    finish(strMaterialName);
    transferIfConnected();
}

void OtherMachineMaterials::modifyMaterial(const QString &strMaterialPath,
                                           const QString &strMaterialName, int nUseLayerSelfParam)
{
    if (!materialFolder(strMaterialPath))
        return;
    // Flag 0 rewrites only the two main files. Flag 1 rewrites only the twelve layer copies of
    // each and leaves the main files as they are. Any other flag writes nothing, but the name is
    // still published and the transfer still runs.
    if (nUseLayerSelfParam == 0 || nUseLayerSelfParam == 1) {
        const bool main = nUseLayerSelfParam == 0;
        const int layers = main ? 0 : kLaserLayers;
        writeFiles(strMaterialPath, QStringLiteral("LaserCut"), cuttingValues(RewriteValues), main,
                   layers);
        writeFiles(strMaterialPath, QStringLiteral("Engraving"), engravingValues(RewriteValues),
                   main, layers);
    }
    finish(strMaterialName);
    transferIfConnected();
}

void OtherMachineMaterials::AddNewMaterial_Glue(const QString &strMaterialPath,
                                                const QString &strMaterialName,
                                                int nUseLayerSelfParam)
{
    Q_UNUSED(nUseLayerSelfParam)
    if (!materialFolder(strMaterialPath))
        return;
    // VisionParams comes from the store and has no layer copies. Point, Line and Line1 get
    // constant values plus 24 layer copies each. Glue materials are not transferred to the
    // controller.
    writeFiles(strMaterialPath, QStringLiteral("VisionParams"), visionValues(NewValues), true, 0);
    writeFiles(strMaterialPath, QStringLiteral("Point"), pointValues(), true, kGlueLayers);
    writeFiles(strMaterialPath, QStringLiteral("Line"), lineValues(), true, kGlueLayers);
    writeFiles(strMaterialPath, QStringLiteral("Line1"), lineValues(), true, kGlueLayers);
    finish(strMaterialName);
}

void OtherMachineMaterials::modifyMaterial_Glue(const QString &strMaterialPath,
                                                const QString &strMaterialName,
                                                int nUseLayerSelfParam)
{
    Q_UNUSED(nUseLayerSelfParam)
    if (!materialFolder(strMaterialPath))
        return;
    // A glue rewrite only refreshes VisionParams from the current globals. The dispensing files
    // keep whatever they hold.
    writeFiles(strMaterialPath, QStringLiteral("VisionParams"), visionValues(RewriteValues), true,
               0);
    finish(strMaterialName);
}

void OtherMachineMaterials::deleteMaterial(const QString &strPack, const QString &strMaterial)
{
    // An empty or odd name would make the path name the whole pack, or leave it.
    if (!MaterialLibrary::isSafeName(strPack) || !MaterialLibrary::isSafeName(strMaterial)) {
        qCWarning(lcParamMge) << "delete_material refused for" << strPack << strMaterial;
        return;
    }
    // techPath ends with '/', so this gives techPath + pack/material. The result of the deletion
    // is not checked: the list refresh and the transfer run either way.
    m_ctx.deleter.deleteFile(m_ctx.techPath + strPack + '/' + strMaterial);
    m_ctx.parametersChanged();
    transferIfConnected();
}

// ---- screen commands ---------------------------------------------------------------------------

void OtherMachineMaterials::new_texture(const QString &name)
{
    if (!MaterialLibrary::isSafeName(name))
        return;
    // Laser materials always live in the laser pack, under the name given.
    const QString folder = m_ctx.techPath + kLaserPack + '/' + name;
    const int flag = layerFlag();
    if (!QFileInfo(folder).isDir()) {
        AddNewMaterial(folder, name, flag);
        return;
    }
    // If the material exists, the operator is asked first. The command in the question has the
    // shape "Qml##AddNewMaterial##folder##name##flag", which the host's "Qml" and "AddNewMaterial"
    // entries parse back into an AddNewMaterial call. The two-argument arg fills %1 and %2 in one
    // pass, and the flag then fills %3.
    MessageBox::askQuestion(
        tr("材质【(%1)】已存在，<br>是否修改参数？").arg(name),
        QStringLiteral("Qml##AddNewMaterial##%1##%2##%3").arg(folder, name).arg(flag),
        QStringLiteral("param_mge"));
}

void OtherMachineMaterials::glueVision_new_texture(const QString &name)
{
    if (!MaterialLibrary::isSafeName(name))
        return;
    const QString folder = m_ctx.techPath + kGluePack + '/' + name;
    const int flag = layerFlag();
    if (!QFileInfo(folder).isDir()) {
        AddNewMaterial_Glue(folder, name, flag);
        return;
    }
    // Lives as long as the module that asks, which drops the answer when it is gone.
    m_ctx.module.show_question_mesgbox(
        tr("新建材质"), tr("材质【(%1)】已存在，<br>是否修改参数？").arg(name), tr("确认"),
        tr("取消"), [this, folder, name, flag](int answer) {
            // Answer 1 is the confirm button. On confirmation, the existing glue material is
            // overwritten with new-material values. Any other answer leaves it as it is.
            if (answer == 1)
                AddNewMaterial_Glue(folder, name, flag);
        });
}

// Names that fail the check are dropped silently. The folder is not required to exist, because
// modifyMaterial makes it through materialFolder.
void OtherMachineMaterials::modify_texture(const QString &name)
{
    if (MaterialLibrary::isSafeName(name))
        modifyMaterial(m_ctx.techPath + kLaserPack + '/' + name, name, layerFlag());
}

void OtherMachineMaterials::glueVision_modify_texture(const QString &name)
{
    if (MaterialLibrary::isSafeName(name))
        modifyMaterial_Glue(m_ctx.techPath + kGluePack + '/' + name, name, layerFlag());
}

// ---- vision thickness --------------------------------------------------------------------------

QString OtherMachineMaterials::visionOffsetFile() const
{
    // Builds the same file path that material_change and thickoffset reach through the path
    // parameter calls, with the same three parts. This lets createEmptyFile make that file before
    // it is read or written.
    return BaseModule::path_fp_file(m_ctx.paraPath + QStringLiteral("TechLibrary"), kLaserPack,
                                    QStringLiteral("VisionOffset.ini"));
}

// Splits on single spaces. For example, "ABC 1 mm" gives ["ABC", "1", "mm"], and callers take the
// second-to-last part, here "1", as the thickness. Fewer than two parts means there is no such
// part, so the operator gets a warning and false is returned.
bool OtherMachineMaterials::laserKindOfName(const QString &displayName, QStringList *parts)
{
    *parts = displayName.split(QLatin1Char(' '));
    if (parts->size() >= 2)
        return true;
    m_ctx.module.show_warning_mesgbox(tr("材质名称格式错误"),
                                      tr("材质名称与厚度数值之间没有空格隔开：如 ABC 1 mm"));
    return false;
}

void OtherMachineMaterials::material_change(const QString &displayName)
{
    // Machine type 3 only passes the name on to the screen. No thickness is parsed and no vision
    // command is sent.
    if (m_ctx.module.try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt() ==
        3) {
        emit m_ctx.module.m_trans->update_texturename(displayName);
        return;
    }
    QStringList parts;
    if (!laserKindOfName(displayName, &parts))
        return;
    // For example, "ABC 1.46 mm" gives a thickness of 1.5. A part that is not a number reads as 0.
    const double thickness = roundedToTenth(parts.at(parts.size() - 2).toDouble());
    // The thickness is sent on every call, before the unchanged check below.
    m_ctx.module.send_cmd(QStringLiteral("Tcp_FileTransfer"),
                          QStringLiteral("HalconDKJ#material_thick#") + shortNumber(thickness));
    // An unchanged rounded thickness stops here. That skips the offset reload, the map rebuild and
    // the name update at the end.
    if (thickness == m_ctx.lastMaterialThick)
        return;
    m_ctx.lastMaterialThick = thickness;
    createEmptyFile(visionOffsetFile());
    emit m_ctx.module.m_trans->update_VisionOffset(thickness);
    // Reads the offset stored for this thickness. A missing key gives "0.0", which is 0.
    m_ctx.lastThickOffset =
        m_ctx.module
            .try_get_path_fp_para(m_ctx.paraPath + QStringLiteral("TechLibrary"), kLaserPack,
                                  QStringLiteral("VisionOffset.ini"), thicknessKey(thickness),
                                  QStringLiteral("0.0"))
            .toDouble();
    // Rebuilds the map at thickness plus offset. For example, 1.5 with an offset of 0.2 sends
    // "...#CreateAdaptiveMap#1.7".
    m_ctx.module.send_cmd(QStringLiteral("VisionFunc"),
                          QStringLiteral("ParamMge#CreateAdaptiveMap#") +
                              shortNumber(thickness + m_ctx.lastThickOffset));
    emit m_ctx.module.m_trans->update_texturename(displayName);
}

void OtherMachineMaterials::thickoffset(const QString &offset)
{
    // Text that is not a number reads as 0.
    const double value = offset.toDouble();
    // An offset equal to the one in force writes nothing and sends nothing.
    if (value == m_ctx.lastThickOffset)
        return;
    m_ctx.lastThickOffset = value;
    createEmptyFile(visionOffsetFile());
    // The offset is stored under the key of the last chosen thickness. That key uses the same
    // one-decimal format that material_change reads.
    m_ctx.module.set_path_fp_para(m_ctx.paraPath + QStringLiteral("TechLibrary"), kLaserPack,
                                  QStringLiteral("VisionOffset.ini"),
                                  thicknessKey(m_ctx.lastMaterialThick), shortNumber(value));
    m_ctx.module.send_cmd(QStringLiteral("VisionFunc"),
                          QStringLiteral("ParamMge#CreateAdaptiveMap#") +
                              shortNumber(m_ctx.lastMaterialThick + value));
    qCDebug(lcParamMge) << "材质厚度=" << m_ctx.lastMaterialThick << " 厚度偏移=" << value;
}

// Sets the thickness from the name without rounding and without sending any vision command.
// Machine type 3 is ignored. thickoffset then stores the offset under this thickness.
void OtherMachineMaterials::current_material(const QString &displayName)
{
    if (m_ctx.module.try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt() ==
        3)
        return;
    QStringList parts;
    if (!laserKindOfName(displayName, &parts))
        return;
    m_ctx.lastMaterialThick = parts.at(parts.size() - 2).toDouble();
    emit m_ctx.module.m_trans->update_VisionOffset(m_ctx.lastMaterialThick);
}

// Expects the tag "materialInfo" followed by an id and a number, with at least three fields. The
// number is halved, so "materialInfo##3##3" looks up "material_3" in material.ini (default "0")
// and gives the name "<base> 1.5 mm". A missing folder is created as a new laser material, and the
// name is published in either case.
void OtherMachineMaterials::halconDKJ(const QString &remainder)
{
    const Command command(remainder);
    if (command.tag() != QLatin1String("materialInfo") || !command.has(3))
        return;
    const double thickness = command.toDouble(2) * 0.5;
    const QString base = m_ctx.module.try_get_path_fp_para(
        m_ctx.paraPath + QStringLiteral("TechLibrary"), kLaserPack, QStringLiteral("material.ini"),
        QStringLiteral("material_") + command.at(1), QStringLiteral("0"));
    const QString name = base + QStringLiteral(" %1 mm").arg(shortNumber(thickness));
    if (!MaterialLibrary::isSafeName(name)) {
        qCWarning(lcParamMge) << "vision material name refused:" << name;
        return;
    }
    const QString folder = m_ctx.techPath + kLaserPack + '/' + name;
    if (!QFileInfo(folder).isDir())
        AddNewMaterial(folder, name, 0);
    finish(name);
}

// ---- queries -----------------------------------------------------------------------------------

QVariantList OtherMachineMaterials::get_curTextureValue()
{
    // Lists the material folders of the laser pack.
    return FolderQueries::toVariantList(FolderQueries::folderListing(m_ctx.techPath + kLaserPack));
}

QVariant OtherMachineMaterials::get_curTextureIndex()
{
    return QVariant();
}
