/*
 * Builds, reads and moves parameter packs: flat maps whose keys are an ini file name, a slash and
 * the key inside that file, as in "global.ini/General/m_curUserName". Exports read the key set
 * from global.ini and param_mge.ini on disk and take the values from the module's live stores.
 * Imports filter every value before handing it back to those stores. The same packs travel to a
 * USB stick or to the other board, archived together with the technology library and the vision
 * calibration files. Everything goes through the shared context m_ctx (module, folders, deleter),
 * and the stores are saved or flushed before files are read or archived.
 */
#include "parampacks.h"
#include "paramlog.h"

#include "basemodule.h"
#include "folderqueries.h"
#include "inifile.h"
#include "paths.h"
#include "qmlsignal.h"
#include "safepath.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace {

// These file names also serve as key prefixes inside a pack, so global.ini values travel as
// "global.ini/<key>".
const QString kGlobalIni = QStringLiteral("global.ini");
const QString kModuleIni = QStringLiteral("param_mge.ini");
const QString kGlueIni = QStringLiteral("GtsGlueMotion.ini");
// Sent to CadMgr2D after every export, import and transfer, whether or not the pack was written.
const QString kInitMachinePara = QStringLiteral("ParamMge##initMachinePara");

// A function-local static, so every ParamPacks shares one chooser; while it is empty, chooseFile
// falls back to Qt dialogs.
ParamPacks::FileChooser &fileChooser()
{
    static ParamPacks::FileChooser chooser;
    return chooser;
}

// Keeps a lone "/" so the root is never emptied; for example "/a/b//" becomes "/a/b" and "/" stays
// "/".
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Whether a value of a pack may be taken. A pack comes from a USB stick and may have been
// prepared: values that the panel turns into file or folder names must be plain names, the
// material index a slot or self-material number, and the stick's folder is this panel's own.
bool importable(const QString &key, const QString &value)
{
    // Values of these keys become file or folder names, so they must pass SafePath::isSafeName.
    static const QStringList names = {
        QStringLiteral("m_curUserName"),        QStringLiteral("m_lastUserName"),
        QStringLiteral("m_strMaterialSelName"), QStringLiteral("backimg"),
        QStringLiteral("m_strPackName"),        QStringLiteral("m_strMaterialName")};
    if (names.contains(key))
        return SafePath::isSafeName(value);
    // The value must parse as an integer and not be negative: "-1" and "abc" are both refused, "3"
    // is taken.
    if (key == QLatin1String("m_strMaterialSelNameIndex")) {
        bool ok = false;
        return value.toInt(&ok) >= 0 && ok;
    }
    // Any other key is taken unchecked, except the stick's folder.
    return key != QLatin1String("m_strUDiskPath");
}

// A pack key may carry table prefixes ("General/m_curUserName", written "General\..." in the
// file); whichever table it lands in, the name it is read by is the part after the last one.
// The filter and the pack's special keys judge that name, so no prefix takes a value past them.
QString bareName(const QString &key)
{
    // With no slash, lastIndexOf gives -1 and mid(0) returns the whole key, so "m_nUserType" stays
    // "m_nUserType".
    return key.mid(key.lastIndexOf(QLatin1Char('/')) + 1);
}

// A global parameter of another table than "General" is stored as "<table>/<name>".
void splitTable(const QString &key, QString *table, QString *name)
{
    // Only the first slash splits the key: "Cam/x/y" gives table "Cam" and name "x/y", and a key
    // without a slash lands in "General".
    const int slash = key.indexOf(QLatin1Char('/'));
    *table = slash < 0 ? QStringLiteral("General") : key.left(slash);
    *name = slash < 0 ? key : key.mid(slash + 1);
}

} // namespace

// Replaces the chooser for all instances at once, so a non-dialog answer (for example a fixed
// path) reaches every later call.
void ParamPacks::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

// An installed chooser always wins; otherwise request.save picks a save or an open dialog, and an
// empty string means cancelled.
QString ParamPacks::chooseFile(const FileRequest &request) const
{
    if (fileChooser())
        return fileChooser()(request);
    // Without a widget application nobody could answer a dialog: that counts as cancelled.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return QString();
    if (request.save)
        return QFileDialog::getSaveFileName(nullptr, request.caption, request.start,
                                            request.filter);
    return QFileDialog::getOpenFileName(nullptr, request.caption, request.start, request.filter);
}

// The value is a fraction of the whole job: callers send steps such as 0.2, 0.5 and finally 1.
void ParamPacks::progress(double value)
{
    emit m_ctx.module.m_trans->update_machine_para_trans_progress(value);
}

// ---- packs -------------------------------------------------------------------------------------

void ParamPacks::exportSubFile(const QString &ini_file, QMap<QString, QString> &pack)
{
    // The file is opened only to prove it can be read; a missing file is logged and adds no keys,
    // leaving the pack without that file's part.
    const QString file = m_ctx.paraPath + ini_file;
    QFile probe(file);
    if (!probe.open(QIODevice::ReadOnly)) {
        qCDebug(lcParamMge) << "配置文件打开失败:" << file;
        return;
    }
    probe.close();
    // The disk copy supplies only the key set for the two known files, whose values come from the
    // module's live stores; for any other file the disk value itself is used.
    const QMap<QString, QString> onDisk = Ini::readAll(file);
    for (auto it = onDisk.cbegin(); it != onDisk.cend(); ++it) {
        QString value;
        if (ini_file == kGlobalIni) {
            QString table, name;
            splitTable(it.key(), &table, &name);
            value = m_ctx.module.get_ini_para(name, table);
        } else if (ini_file == kModuleIni) {
            value = m_ctx.module.get_local_para(it.key());
        } else {
            value = it.value();
        }
        // Rebuilds the pack key, for example "global.ini" plus "Cam/x" gives "global.ini/Cam/x".
        pack.insert(ini_file + '/' + it.key(), value);
    }
}

// The target is created (and truncated) first, so an unwritable path fails before the stores are
// touched.
bool ParamPacks::writePack(const QString &file)
{
    QFile create(file);
    if (!create.open(QIODevice::WriteOnly)) {
        qCDebug(lcParamMge) << "参数包写入失败:" << file;
        return false;
    }
    create.close();
    // The global store writes its file a moment after a change; the key set is taken from that
    // file, so it must be current.
    m_ctx.module.save_ini_para();
    QMap<QString, QString> pack;
    exportSubFile(kGlobalIni, pack);
    exportSubFile(kModuleIni, pack);
    // The pack replaces the whole file; its success is the result of writePack.
    return Ini::replaceAll(file, pack);
}

bool ParamPacks::exportTo(const QString &file)
{
    // The pack is written before CadMgr2D is told, and the write result is passed back to the
    // caller unchanged.
    const bool written = writePack(file);
    m_ctx.module.send_cmd(QStringLiteral("CadMgr2D"), kInitMachinePara);
    return written;
}

void ParamPacks::exportFile(const QString &strPath)
{
    // An empty path asks the operator; a cancelled dialog ends the export with nothing written.
    QString name = strPath;
    if (name.isEmpty())
        name = chooseFile(
            {true, tr("另存参数文件"), QStringLiteral("./default.qzp"), tr("QZP file(*.qzp)")});
    if (name.isEmpty())
        return;
    exportTo(name);
}

void ParamPacks::importSubFile_para(const QString &ini_file, const QMap<QString, QString> &pack)
{
    // Only entries of this ini file are used, and the prefix is cut off before filtering.
    const QString prefix = ini_file + '/';
    for (auto it = pack.cbegin(); it != pack.cend(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const QString key = it.key().mid(prefix.size());
        const QString bare = bareName(key);
        // The filter judges the bare name, so a table prefix such as "General/" cannot slip a
        // value past it.
        if (!importable(bare, it.value())) {
            qCWarning(lcParamMge) << "pack value not taken:" << it.key() << it.value();
            continue;
        }
        if (ini_file == kGlobalIni) {
            // The language of the panel's own screens is never taken from another panel.
            if (bare == QLatin1String("m_nPCLanguage"))
                continue;
            QString table, name;
            splitTable(key, &table, &name);
            m_ctx.module.set_ini_para(name, it.value(), table);
        } else if (ini_file == kModuleIni) {
            // A material name is taken only when this panel has none yet.
            if (bare == QLatin1String("m_strMaterialName") &&
                !m_ctx.module.get_local_para(bare).isEmpty())
                continue;
            m_ctx.module.set_local_para(key, it.value());
        } else if (ini_file == kGlueIni) {
            // The glue motion file is written key by key through the module's per-file store.
            m_ctx.module.set_module_para(kGlueIni, key, it.value());
        }
    }
}

void ParamPacks::importFile(const QString &strPath)
{
    QString name = strPath;
    if (name.isEmpty()) {
        name = chooseFile({false, tr("导入参数"),
                           m_ctx.module.try_get_ini_para(QStringLiteral("para_dir"), QString()),
                           tr("QZP Files (*.qzp )")});
        // The chosen path is kept as the start folder of the next dialog.
        m_ctx.module.set_ini_para(QStringLiteral("para_dir"), name);
    }
    if (name.isEmpty())
        return;
    importFrom(name);
}

bool ParamPacks::importFrom(const QString &file)
{
    bool readable = false;
    // An unreadable pack is emptied, so the steps below run on an empty map and import nothing.
    QMap<QString, QString> pack = Ini::readAll(file, &readable);
    if (!readable) {
        // Half-parsed garbage must not land in the parameters.
        qCDebug(lcParamMge) << "参数包无法读取:" << file;
        pack.clear();
    }
    // The user type is read before the import and written back after it, so a pack cannot change
    // who is logged in even though the filter lets m_nUserType through.
    const QString userType =
        m_ctx.module.try_get_ini_para(QStringLiteral("m_nUserType"), QStringLiteral("0"));
    importSubFile_para(kGlobalIni, pack);
    importSubFile_para(kModuleIni, pack);
    m_ctx.module.set_ini_para(QStringLiteral("m_nUserType"), userType);
    // Screens refresh and CadMgr2D reloads even for an unreadable pack; only the return value
    // tells the difference.
    emit m_ctx.module.m_trans->qml_fresh_parameter();
    m_ctx.module.send_cmd(QStringLiteral("CadMgr2D"), kInitMachinePara);
    progress(1);
    return readable;
}

// ---- technology file: exchanged by the communication module
// --------------------------------------

void ParamPacks::exportTechFile(const QString &strPath)
{
    // Only the name is chosen here; the communication module writes the technology file itself.
    QString name = strPath;
    if (name.isEmpty())
        name = chooseFile(
            {true, tr("另存参数文件"), QStringLiteral("./default.tech"), tr("TECH file(*.tech)")});
    if (!name.isEmpty())
        m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                              QStringLiteral("ParamMge##exportTechFile##") + name);
}

void ParamPacks::importTechFile(const QString &strPath)
{
    // Like importFile: the chosen path becomes the next start folder and cancelling sends nothing.
    QString name = strPath;
    if (name.isEmpty()) {
        name =
            chooseFile({false, tr("导入参数"),
                        m_ctx.module.try_get_ini_para(QStringLiteral("tech_para_dir"), QString()),
                        tr("TECH Files (*.tech )")});
        m_ctx.module.set_ini_para(QStringLiteral("tech_para_dir"), name);
    }
    if (!name.isEmpty())
        m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                              QStringLiteral("ParamMge##importTechFile##") + name);
}

void ParamPacks::tranTechFileToArm()
{
    // No path goes with this command; the communication module decides what it sends.
    m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                          QStringLiteral("ParamMge##tranTechFileToArm"));
}

void ParamPacks::getTechFileFromArm()
{
    // Like tranTechFileToArm, this only forwards the request with no file name.
    m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                          QStringLiteral("ParamMge##getTechFileFromArm"));
}

// ---- U-disk ------------------------------------------------------------------------------------

bool ParamPacks::udiskReady(QString *folder)
{
    *folder =
        m_ctx.module.try_get_ini_para(QStringLiteral("m_strUDiskPath"), QStringLiteral("D:\\"));
    // Without a stored stick path "D:\" is tried; the folder is handed back even when it fails,
    // and only the warning box tells the operator.
    if (QFileInfo(*folder).isDir())
        return true;
    m_ctx.module.show_warning_mesgbox(tr("未检测到U盘"), tr("请重新拔插U盘并等待5秒钟再操作"));
    return false;
}

void ParamPacks::make_work_para_zip()
{
    QString udisk;
    if (!udiskReady(&udisk))
        return;
    // The fixed name lets uppack_work_para_zip find the pack on the same stick.
    const QString pack = Paths::join(udisk, QStringLiteral("ParaInfo.qzzip"));
    // An old pack left on the stick must not pass for a new one.
    const bool written = exportTo(pack);
    // The technology export is only sent to the communication module; its outcome does not affect
    // the boxes below.
    exportTechFile(Paths::join(udisk, QStringLiteral("TechInfo.qzzip")));
    if (!written || !QFileInfo(pack).isFile()) {
        m_ctx.module.show_warning_mesgbox(tr("导出参数异常"), tr("导出失败"));
        return;
    }
    // The operator pulls the stick out as soon as the box says done: by then the pack must be on
    // the stick. A slow stick takes seconds to sync, so the sync runs beside the main thread and
    // the box follows it.
    BaseModule *module = &m_ctx.module;
    // The lambda holds copies of both paths, so it does not depend on this object while the thread
    // runs.
    QThread *sync = QThread::create([pack, udisk] {
        Ini::syncFile(pack);
        Ini::syncFolder(udisk);
    });
    // The module is the context object, so the box appears on the module's thread only after the
    // sync has finished.
    QObject::connect(sync, &QThread::finished, module,
                     [module] { module->show_info_mesgbox(tr("导出参数"), tr("导出完成")); });
    // The thread deletes itself once finished; nothing else keeps a pointer to it.
    QObject::connect(sync, &QThread::finished, sync, &QObject::deleteLater);
    sync->start();
}

void ParamPacks::uppack_work_para_zip()
{
    QString udisk;
    if (!udiskReady(&udisk))
        return;
    const QString pack = Paths::join(udisk, QStringLiteral("ParaInfo.qzzip"));
    if (!QFileInfo(pack).isFile()) {
        m_ctx.module.show_warning_mesgbox(tr("导入参数异常"), tr("参数包不存在"));
        return;
    }
    // A pack that exists but cannot be read stops here, before the technology import is requested.
    if (!importFrom(pack)) {
        m_ctx.module.show_warning_mesgbox(tr("导入参数异常"), tr("参数包无法读取"));
        return;
    }
    importTechFile(Paths::join(udisk, QStringLiteral("TechInfo.qzzip")));
    // The box follows a second later, while the screens go on.
    BaseModule *module = &m_ctx.module;
    // The module is the context object, so the box is dropped if the module is gone before the
    // timer fires.
    QTimer::singleShot(kImportBoxDelayMs, module, [module] {
        module->show_info_mesgbox(tr("导入参数"), tr("导入完成,重启系统参数才能生效"));
    });
}

// ---- transfers to the other board --------------------------------------------------------------

void ParamPacks::tranFileToArm()
{
    // Machine type 1 goes to GrblLaserMotion and 2 to MarlinPrintMotion; any other value but 0
    // sends to neither, but the two refresh commands below still go out.
    const int kind =
        m_ctx.module.try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt();
    if (kind == 1) {
        m_ctx.module.send_cmd(QStringLiteral("GrblLaserMotion"),
                              QStringLiteral("ParamMge##updataParam"));
    } else if (kind == 2) {
        m_ctx.module.send_cmd(QStringLiteral("MarlinPrintMotion"),
                              QStringLiteral("ParamMge##updataParam"));
    } else if (kind == 0) {
        // With a single global file only one ini pack travels through communicate_mge; otherwise
        // the whole AllParam folder is archived and sent.
        if (m_ctx.module.try_get_ini_para(QStringLiteral("m_nUseSingleGlobal"), QStringLiteral("0"))
                .toInt() != 0) {
            const QString pack = m_ctx.paraPath + QStringLiteral("qzp_to_arm.ini");
            writePack(pack);
            progress(0.5);
            m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                                  QStringLiteral("ParamMge##tranFileToArm##") + pack);
        } else {
            transferAll(QStringLiteral("AllParam"), QStringLiteral("ParamMge##SendAllParamFile##"));
        }
    }
    m_ctx.module.send_cmd(QStringLiteral("preview_cad_2d"),
                          QStringLiteral("ParamMge##init_CadPage"));
    m_ctx.module.send_cmd(QStringLiteral("CadMgr2D"), kInitMachinePara);
}

void ParamPacks::tranRestoreSettingsToArm()
{
    transferAll(QStringLiteral("RestoreSettings"),
                QStringLiteral("ParamMge##SendRestoreSettingsFile##"));
}

void ParamPacks::transferAll(const QString &folder, const QString &sendCommand)
{
    // Steps: clear the work folder, write the pack, add the technology archive and the vision
    // archive, then archive the folder and send it.
    const QString para = m_ctx.paraPath;
    const QString work = para + folder;
    // Clearing first keeps files of an earlier transfer out of this archive.
    m_ctx.deleter.clearDir(work);
    writePack(work + QStringLiteral("/qzp_to_arm.ini"));
    progress(0.2);

    // The technology library is archived only when the KT420 folder holds at least one entry,
    // hidden and system entries included.
    const QString laserPack = m_ctx.techPath + QStringLiteral("KT420");
    if (!QDir(laserPack)
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
             .isEmpty())
        compression_file_my(withoutTrailingSlash(m_ctx.techPath),
                            work + QStringLiteral("/TechLibrary.tech"), QStringLiteral(".tech"));
    progress(0.4);

    const QString bottom = m_ctx.visionPath + QStringLiteral("Tup/BottomCal.calpixel");
    const QString top = m_ctx.visionPath + QStringLiteral("Tup/TopCal.calpixel");
    // Both calibration files are required; if either is missing the operator is warned and the
    // transfer goes on without vision files.
    if (!QFileInfo(bottom).isFile() || !QFileInfo(top).isFile()) {
        m_ctx.module.show_warning_mesgbox(tr("视觉文件异常"), tr("点集文件缺失无法传送"));
    } else {
        const QString tmp = m_ctx.rootPath + QStringLiteral("Vision/Tup/TranTmp");
        // The temporary folder is created only inside an existing Vision folder.
        if (QFileInfo(m_ctx.rootPath + QStringLiteral("Vision")).isDir())
            QDir().mkpath(tmp);
        m_ctx.deleter.clearDir(tmp);
        QFile::copy(bottom, tmp + QStringLiteral("/BottomCal.calpixel"));
        QFile::copy(top, tmp + QStringLiteral("/TopCal.calpixel"));
        const QString visionArchive = tmp + QStringLiteral("/VisionFile.dir");
        compression_file_my(tmp, visionArchive, QStringLiteral(".dir"));
        // QFile::copy does not overwrite an existing file, so the old archive is removed first.
        QFile::remove(work + QStringLiteral("/VisionFile.dir"));
        QFile::copy(visionArchive, work + QStringLiteral("/VisionFile.dir"));
    }

    progress(0.6);
    compression_file_my(work, withoutTrailingSlash(para), QStringLiteral(".qzzip"));
    progress(0.7);
    // The path sent is the config folder plus the folder name and ".qzzip", for example
    // ".../Config/" and "AllParam" give ".../Config/AllParam.qzzip".
    m_ctx.module.send_cmd(QStringLiteral("ComTcpClient"),
                          sendCommand + para + folder + QStringLiteral(".qzzip"));
}

void ParamPacks::getFileFromArm()
{
    // Same machine type dispatch as tranFileToArm, but no refresh commands follow.
    const int kind =
        m_ctx.module.try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt();
    if (kind == 1) {
        m_ctx.module.send_cmd(QStringLiteral("GrblLaserMotion"),
                              QStringLiteral("ParamMge##getParam"));
    } else if (kind == 2) {
        m_ctx.module.send_cmd(QStringLiteral("MarlinPrintMotion"),
                              QStringLiteral("ParamMge##getParam"));
    } else if (kind == 0) {
        if (m_ctx.module.try_get_ini_para(QStringLiteral("m_nUseSingleGlobal"), QStringLiteral("0"))
                .toInt() != 0) {
            // The local pack is written first under the name that the request then carries to the
            // communication module.
            writePack(m_ctx.paraPath + QStringLiteral("qzp_from_arm.ini"));
            m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                                  QStringLiteral("ParamMge##getFileFromArm##qzp_from_arm.ini"));
            progress(0.5);
        } else {
            m_ctx.module.send_cmd(QStringLiteral("communicate_mge"),
                                  QStringLiteral("getAllParamFromArm"));
            progress(0.1);
        }
    }
}

// ---- archives ----------------------------------------------------------------------------------

Archive::Result ParamPacks::compression_file_my(const QString &srcPath, const QString &destPath,
                                                const QString &strSuffix)
{
    // The archive takes the files as they are on the disk.
    Ini::flush();
    // The archive lives only for this call: its log lines go to the module log, its progress to
    // the technology transfer signal, and its result is returned unchanged.
    Archive archive;
    QObject::connect(&archive, &Archive::logLine,
                     [this](const QString &line) { m_ctx.module.vlog(line); });
    QObject::connect(&archive, &Archive::progress, m_ctx.module.m_trans,
                     &QmlSignal::update_tech_para_trans_progress);
    return archive.compression_file_my(srcPath, destPath, strSuffix);
}

Archive::Result ParamPacks::decompression_file_my(const QString &srcPathAndName,
                                                  const QString &destPath)
{
    // Changes on their way into files it unpacks over must not land on top of them.
    Ini::flush();
    Archive archive;
    const Archive::Result result = archive.decompression_file_my(srcPathAndName, destPath);
    QString warning;
    // Each failure gets an operator message; Ok, EmptyPath and any other result show no box.
    switch (result) {
    case Archive::BadDestination:
        warning = tr("目的路径异常！");
        break;
    case Archive::BadSource:
        warning = tr("原路径异常！");
        break;
    case Archive::CannotOpenArchive:
    case Archive::Refused:
        warning = tr("压缩包已损坏或不安全，未解压！");
        break;
    case Archive::Truncated:
        warning = tr("压缩包不完整，只解压了其中完整的部分！");
        break;
    case Archive::NotAllWritten:
        warning = tr("部分文件未能解压！");
        break;
    default:
        break;
    }
    // Every result but Ok and EmptyPath is logged together with the archive's message, even when
    // no box is shown.
    if (result != Archive::Ok && result != Archive::EmptyPath)
        m_ctx.module.wlog(QStringLiteral("解压 %1: %2").arg(srcPathAndName, archive.message()));
    if (!warning.isEmpty())
        m_ctx.module.show_warning_mesgbox(QString(), warning);
    return result;
}
