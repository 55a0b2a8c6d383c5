#include "parammge.h"
#include "paramlog.h"

#include "baseparameter.h"
#include "board.h"
#include "commandstring.h"
#include "inifile.h"
#include "materiallibrary.h"
#include "messagebox.h"
#include "operatornotices.h"
#include "othermachinematerials.h"
#include "panelinfo.h"
#include "parampacks.h"
#include "paths.h"
#include "qmlsignal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QTimer>

using FolderQueries::toVariantList;

// The helpers are built inside resolveFolders, before m_trans is set. They only reach m_trans
// through the module when a command runs, by which time it is set.
ParamMge::ParamMge(const QString &name) : BaseModule(name, QStringLiteral("null"))
{
    setLogCategory(lcParamMge());
    resolveFolders();
    vlog(QStringLiteral("参数管理ParamMge注册完成"));
    m_trans = QmlSignal::get_instance();

    // Dispatches on the first field of handle_cmd. "Qml" hands its remainder to the screen table.
    // importFile and exportFile pass an empty path. Tcp_FileTransfer and ComTcpClient share the
    // same handler.
    m_firstLevel.reset(new CommandTable{
        {QStringLiteral("importFile"),
         [this](const Command &) {
             m_packs->importFile(QString());
         }},
        {QStringLiteral("exportFile"),
         [this](const Command &) {
             m_packs->exportFile(QString());
         }},
        {QStringLiteral("tranFileToArm"),
         [this](const Command &) {
             m_packs->tranFileToArm();
         }},
        {QStringLiteral("getFileFromArm"),
         [this](const Command &) {
             m_packs->getFileFromArm();
         }},
        {QStringLiteral("Tcp_FileTransfer"),
         [this](const Command &c) {
             tcp_file_transfer(c.remainder());
         }},
        {QStringLiteral("ComTcpClient"),
         [this](const Command &c) {
             tcp_file_transfer(c.remainder());
         }},
        {QStringLiteral("HalconDKJ"),
         [this](const Command &c) {
             m_other->halconDKJ(c.remainder());
         }},
        {QStringLiteral("delete_material"),
         [this](const Command &c) {
             // Needs the pack in field 1 and the material in field 2.
             if (c.has(3))
                 m_other->deleteMaterial(c.at(1), c.at(2));
         }},
        {QStringLiteral("Qml"),
         [this](const Command &c) {
             qml_cmd(c.remainder());
         }},
        {QStringLiteral("reload_para_pack"),
         [this](const Command &) {
             reload_para_pack();
         }},
    });

    // Commands that name a material carry no field check on the sending side; one without the
    // name is ignored rather than run on an empty name.
    auto named = [](std::function<void(const QString &)> op) {
        // op is captured by value, so the wrapper stays usable after named returns.
        return [op](const Command &c) {
            if (c.has(2))
                op(c.at(1));
        };
    };
    // Screen commands, reached through the "Qml" entry above. Each takes its arguments from field
    // 1 onward.
    m_screen.reset(new CommandTable{
        {QStringLiteral("new_texture"),
         named([this](const QString &n) { m_other->new_texture(n); })},
        {QStringLiteral("GlueVision_new_texture"),
         named([this](const QString &n) { m_other->glueVision_new_texture(n); })},
        {QStringLiteral("modify_texture"),
         named([this](const QString &n) { m_other->modify_texture(n); })},
        {QStringLiteral("GlueVision_modify_texture"),
         named([this](const QString &n) { m_other->glueVision_modify_texture(n); })},
        {QStringLiteral("material_change"),
         named([this](const QString &n) { m_other->material_change(n); })},
        {QStringLiteral("thickoffset"),
         named([this](const QString &n) { m_other->thickoffset(n); })},
        {QStringLiteral("current_material"),
         named([this](const QString &n) { m_other->current_material(n); })},
        {QStringLiteral("fresh_parameter"),
         [this](const Command &) {
             refresh_para();
         }},
        {QStringLiteral("make_work_para_zip"),
         [this](const Command &) {
             m_packs->make_work_para_zip();
         }},
        {QStringLiteral("uppack_work_para_zip"),
         [this](const Command &) {
             m_packs->uppack_work_para_zip();
         }},
        {QStringLiteral("RestoreDefaultSet"),
         [this](const Command &) {
             restore_default_set();
         }},
        {QStringLiteral("AddNewMaterial"),
         [this](const Command &c) {
             // Parses the folder, name and flag fields that new_texture puts into its question
             // command. This is how a confirmed overwrite of an existing laser material gets back
             // here.
             if (c.has(4))
                 m_other->AddNewMaterial(c.at(1), c.at(2), c.toInt(3));
         }},
        {QStringLiteral("add_new_user"),
         [this](const Command &c) {
             if (c.has(3))
                 add_new_user(c.at(1), c.at(2));
         }},
        {QStringLiteral("delete_file"),
         [this](const Command &c) {
             // The user page is told to refresh only when the deletion succeeded.
             if (c.has(2) && delete_file(c.at(1)))
                 emit qml_show_UserInformation();
         }},
        {QStringLiteral("add_new_selfmaterial"),
         [this](const Command &c) {
             // The temperature page opens only when the library returns 0.
             if (c.has(3) && add_new_selfmaterial(c.at(1), c.at(2)) == 0)
                 emit qml_show_TemperatureSet();
         }},
        {QStringLiteral("delete_selfmaterial"),
         [this](const Command &c) {
             // Field 1 is the file and field 2 its selection index. If nothing was deleted,
             // nothing else happens.
             if (!c.has(3) || !delete_file(c.at(1)))
                 return;
             const int index = c.toInt(2);
             const int current =
                 try_get_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"))
                     .toInt();
             // When the current selection is deleted, it falls back to slot 0. For example,
             // deleting index 9 while index 9 is selected sets m_strMaterialSelNameIndex to "0".
             if (index == current) {
                 qCDebug(lcParamMge) << "删除的自定义材质是当前使用的材质" << index << current;
                 set_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"));
             }
             emit qml_deletefile_Done();
         }},
        {QStringLiteral("change_language"),
         [this](const Command &c) {
             if (c.has(2))
                 emit qml_change_language(c.toInt(1));
         }},
    });
}

ParamMge::~ParamMge() = default;

// The helpers hold references to these four members, so reassigning them here changes the folders
// they see without rebuilding them.
void ParamMge::resolveFolders()
{
    m_strTechPath = Paths::dataFolder(QStringLiteral("Config/TechLibrary"));
    m_strParaPath = Paths::configDir();
    m_strRootPath = Paths::dataRoot();
    m_strVisionPath = Paths::dataFolder(QStringLiteral("Vision"));
    rebuildHelpers();
}

// Every folder and thickness field refers to a member of this object, and the two callbacks
// capture this. This object must therefore outlive m_packs and m_other, which it owns.
// transferTechFile calls m_packs only when it runs, so m_packs may be built after the context is
// made.
ParamContext ParamMge::helperContext()
{
    return ParamContext{*this,
                        m_strTechPath,
                        m_strParaPath,
                        m_strRootPath,
                        m_strVisionPath,
                        m_deleter,
                        m_dLastMaterialThick,
                        m_dLastThcikOffset,
                        [this] { m_packs->tranTechFileToArm(); },
                        [this] {
                            emit update_paralist();
                        }};
}

void ParamMge::rebuildHelpers()
{
    // The deleter's folders are set again on each resolve, so they follow the folders in force.
    m_deleter.setFolders({m_strParaPath, m_strVisionPath},
                         {m_strTechPath, m_strTechPath + QStringLiteral("MainMaterial")});
    // The library is rebuilt with the current path on every resolve. The packs and material
    // helpers are built only once, because their context references already follow the members.
    m_library.reset(new MaterialLibrary(m_strTechPath, m_deleter));
    if (!m_packs)
        m_packs.reset(new ParamPacks(helperContext()));
    if (!m_other)
        m_other.reset(new OtherMachineMaterials(helperContext()));
}

void ParamMge::init()
{
    // The application may have been moved beside its own data since construction.
    resolveFolders();

    // If no pack folder exists under the technology library, the operator is told that it is
    // missing.
    if (get_all_pack_dirs().isEmpty())
        showDeferredInfo(tr("工艺库缺失"));
    watchStorage();
}

// Later drops to read-only arrive through the queued connection and raise the storage notice each
// time. The state at start-up is captured now and shown on the first event-loop turn. Unwritable
// storage is checked again at that point, so storage that has recovered in between raises no
// notice.
void ParamMge::watchStorage()
{
    // The boxes open once the event loop runs, when the window is there to show them.
    IniWriteWatch *watch = IniWriteWatch::instance();
    connect(
        watch, &IniWriteWatch::writableChanged, this,
        [this](bool writable) {
            if (!writable)
                OperatorNotices::show(OperatorNotices::StorageUnwritable);
        },
        Qt::QueuedConnection);
    const bool damaged = !m_para->damaged_copy().isEmpty();
    const bool unwritable = !watch->writable();
    QTimer::singleShot(0, this, [this, damaged, unwritable] {
        if (damaged)
            OperatorNotices::show(OperatorNotices::DamagedSettings);
        if (unwritable && !IniWriteWatch::instance()->writable())
            OperatorNotices::show(OperatorNotices::StorageUnwritable);
    });
}

void ParamMge::showDeferredInfo(const QString &info)
{
    MessageBox::showInfo(info);
}

void ParamMge::handle_cmd(QString cmd)
{
    m_firstLevel->dispatch(cmd);
}

void ParamMge::qml_cmd(const QString &remainder)
{
    m_screen->dispatch(remainder);
}

// Only the importFile tag with a path in field 1 does anything. Other tags are ignored.
void ParamMge::tcp_file_transfer(const QString &remainder)
{
    const Command command(remainder);
    if (command.tag() == QLatin1String("importFile") && command.has(2))
        m_packs->importFile(command.at(1));
}

// ---- small services
// ------------------------------------------------------------------------------

QString ParamMge::get_time()
{
    // The format ends in a space, so a caller can put the time directly in front of text.
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss "));
}

QString ParamMge::get_time_z()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz "));
}

void ParamMge::refresh_para()
{
    emit m_trans->qml_fresh_parameter();
}

void ParamMge::updateCameraVisible(bool bStd)
{
    emit m_trans->updata_camera_visible(bStd);
}

void ParamMge::send_para(const QString &strParaName, const QVariant &varValue)
{
    // The value goes to the module whose id is in m_strCurModuleID, converted to a string. If
    // there is no such module, the value is dropped.
    BaseModule *module = get_module_base(m_strCurModuleID);
    if (module)
        module->set_ini_para(strParaName, varValue.toString());
}

QString ParamMge::try_get_path_fp_para(QString path, QString dir, QString file, QString key,
                                       QString defaultValue) const
{
    const QString value = BaseModule::try_get_path_fp_para(path, dir, file, key, defaultValue);
    const QString target = path_fp_file(path, dir, file);
    // A key the file lacks reads as the caller's fallback, as it always did.
    return value == defaultValue ? value : m_library->checkedValue(target, key, value);
}

void ParamMge::set_path_fp_para(QString path, QString dir, QString file, QString key, QString value)
{
    const QString target = path_fp_file(path, dir, file);
    // Writes to a file that the library does not accept as a material file are refused. An empty
    // target is passed to the base class unchecked.
    if (!target.isEmpty() && !m_library->acceptsFile(target)) {
        qCWarning(lcParamMge) << "refused to write" << key << "to" << target
                              << "(not a material file)";
        return;
    }
    BaseModule::set_path_fp_para(path, dir, file, key, value);
}

void ParamMge::reset_for_power_on()
{
    const QString guest = MaterialLibrary::kDefaultUser;
    set_para(QStringLiteral("m_nNeedRunBee"), QStringLiteral("1"));
    set_para(QStringLiteral("m_curUserName"), guest);
    // If someone other than the default user was last logged in, the material selection is reset
    // to slot 0.
    if (try_get_ini_para(QStringLiteral("m_lastUserName"), guest) != guest)
        set_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"));

    // Slots 0 to 7 are the user's built-in materials, 8 and above the self-materials by name.
    const QString base = m_strParaPath + QStringLiteral("TechLibrary/MainMaterial");
    const QString countIndex = QStringLiteral("m_nCurCountIndex");
    // For example, index 3 writes m_nCurCountIndex = 0 into MainMaterial/<default user>/3.ini,
    // while index 9 writes it into SelfMaterial/<m_strMaterialSelName>.ini. With the key missing,
    // the test reads 0 but the slot reads "1", giving 1.ini. Both writes go through this class's
    // set_path_fp_para, so the library's file check applies.
    if (try_get_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0")).toInt() <
        8) {
        const QString slot =
            try_get_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("1"));
        set_path_fp_para(base, guest, slot + QStringLiteral(".ini"), countIndex,
                         QStringLiteral("0"));
    } else {
        const QString name =
            try_get_ini_para(QStringLiteral("m_strMaterialSelName"), QStringLiteral("M1"));
        set_path_fp_para(base, guest + QStringLiteral("/SelfMaterial"),
                         name + QStringLiteral(".ini"), countIndex, QStringLiteral("0"));
    }
    set_para(countIndex, QStringLiteral("0"));
    set_para(QStringLiteral("m_nFirstOnTemper"), QStringLiteral("0"));
    set_para(QStringLiteral("m_nStopAlarmE04"), QStringLiteral("0"));
}

// ---- material library
// ------------------------------------------------------------------------------

void ParamMge::reload_para_pack()
{
    const int machType =
        try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt();
    // Types 0 to 2 use the laser pack and select its first material. If the pack is empty, the
    // material is left unchanged. Type 3 uses the glue pack with "Cloth". Type 4 switches to
    // MainMaterial and keeps the material. Other types change nothing.
    switch (machType) {
    case 0:
    case 1:
    case 2: {
        set_local_para(QStringLiteral("m_strPackName"), QStringLiteral("KT420"));
        // Lists the pack that was just stored, because get_all_material_dirs reads m_strPackName.
        const QVariantList materials = get_all_material_dirs();
        if (!materials.isEmpty())
            set_local_para(QStringLiteral("m_strMaterialName"), materials.first().toString());
        break;
    }
    case 3:
        set_local_para(QStringLiteral("m_strPackName"), QStringLiteral("VAZiza1080"));
        set_local_para(QStringLiteral("m_strMaterialName"), QStringLiteral("Cloth"));
        break;
    case 4:
        set_local_para(QStringLiteral("m_strPackName"), QStringLiteral("MainMaterial"));
        break;
    default:
        break;
    }
}

QVariantList ParamMge::get_all_material_dirs()
{
    return toVariantList(FolderQueries::folderListing(
        m_strTechPath + get_local_para(QStringLiteral("m_strPackName"))));
}

QVariantList ParamMge::get_curTextureValue()
{
    return m_other->get_curTextureValue();
}

QVariant ParamMge::get_curTextureIndex()
{
    return m_other->get_curTextureIndex();
}

void ParamMge::restore_default_set()
{
    const QStringList failed = m_library->deleteAllUsers();
    // The default user is added again even when some deletions failed. The settings and the
    // brightness and volume commands are reset only when no deletion failed.
    m_library->addNewUser(MaterialLibrary::kDefaultUser, MaterialLibrary::kDefaultPassword);
    if (failed.isEmpty()) {
        set_ini_para(QStringLiteral("m_strMaterialSelNameIndex"), QStringLiteral("0"));
        set_ini_para(QStringLiteral("m_curUserName"), MaterialLibrary::kDefaultUser);
        set_ini_para(QStringLiteral("m_nBright"), QStringLiteral("100"));
        send_cmd(QStringLiteral("tavrio"), QStringLiteral("Qml##SetBright##100"));
        set_ini_para(QStringLiteral("m_nVolume"), QStringLiteral("20"));
        send_cmd(QStringLiteral("tavrio"), QStringLiteral("Qml##SetVolume##20"));
        set_ini_para(QStringLiteral("backimg"), QStringLiteral("bk_0.png"));
        MessageBox::showInfo(tr("恢复出厂设置完成,请重新开机!"));
    } else {
        // Lists the users whose deletion failed, separated by commas.
        MessageBox::showInfo(tr("以下用户恢复出厂设置失败:%1").arg(failed.join(QLatin1Char(','))));
    }
}

// ---- users and self-materials ------------------------------------------------------------------

void ParamMge::add_new_user(QString strUserName, QString strPassword)
{
    m_library->addNewUser(strUserName, strPassword);
}

int ParamMge::delete_user(QString strUserName)
{
    if (!MaterialLibrary::isSafeName(strUserName)) {
        wlog(QStringLiteral("refused to delete user \"%1\"").arg(strUserName));
        return 0;
    }
    // The operator answers later; the folder is named now, as the user was when asked.
    const QString folder = m_library->userFolder(strUserName);
    show_question_mesgbox(tr("删除用户"), tr("请您确认是否删除该用户？"), tr("确认"), tr("取消"),
                          [this, folder](int answer) {
                              if (answer == 1)
                                  delete_file(folder);
                          });
    // Returns 0 both for a refused name and before the operator has answered.
    return 0;
}

bool ParamMge::modify_user(QString strUserName, QString strNewUserName)
{
    return m_library->modifyUser(strUserName, strNewUserName);
}

QVariantList ParamMge::get_all_username_dirs()
{
    return toVariantList(m_library->userNames());
}

int ParamMge::add_new_selfmaterial(QString materialpath, QString filename)
{
    return m_library->addNewSelfmaterial(materialpath, filename);
}

int ParamMge::delete_selfmaterial(QString materialfilepath, int showquestion)
{
    qCDebug(lcParamMge) << "delete_selfmaterial_path:" << materialfilepath;
    // With showquestion 0 the file is deleted at once, giving 1 on success and 0 otherwise. Any
    // other value asks first and returns 0 before the answer.
    if (showquestion == 0)
        return delete_file(materialfilepath) ? 1 : 0;
    show_question_mesgbox(tr("删除材质"), tr("请您确认是否删除该材质？"), tr("确认"), tr("取消"),
                          [this, materialfilepath](int answer) {
                              if (answer == 1)
                                  delete_file(materialfilepath);
                          });
    return 0;
}

bool ParamMge::modify_selfmaterial(QString sFileNamePath, QString sNewFileNamePath)
{
    return m_library->modifySelfmaterial(sFileNamePath, sNewFileNamePath);
}

// ---- parameter packs
// -------------------------------------------------------------------------------

void ParamMge::importFile(QString strPath)
{
    m_packs->importFile(strPath);
}
void ParamMge::exportFile(QString strPath)
{
    m_packs->exportFile(strPath);
}
void ParamMge::importTechFile(QString strPath)
{
    m_packs->importTechFile(strPath);
}
void ParamMge::exportTechFile(QString strPath)
{
    m_packs->exportTechFile(strPath);
}
void ParamMge::tranFileToArm()
{
    m_packs->tranFileToArm();
}
void ParamMge::getFileFromArm()
{
    m_packs->getFileFromArm();
}
void ParamMge::tranRestoreSettingsToArm()
{
    m_packs->tranRestoreSettingsToArm();
}
void ParamMge::tranTechFileToArm()
{
    m_packs->tranTechFileToArm();
}
void ParamMge::getTechFileFromArm()
{
    m_packs->getTechFileFromArm();
}
void ParamMge::compression_file_my(QString srcPath, QString destPath, QString strSuffix)
{
    m_packs->compression_file_my(srcPath, destPath, strSuffix);
}
void ParamMge::decompression_file_my(QString srcPathAndName, QString destPath)
{
    m_packs->decompression_file_my(srcPathAndName, destPath);
}

// ---- folder and file queries
// -----------------------------------------------------------------------

QStringList ParamMge::get_all_file(QString path, QString filter)
{
    return FolderQueries::filesEndingWith(path, filter);
}

QStringList ParamMge::get_all_filesname(QString path, QString filter)
{
    return FolderQueries::fileBaseNames(path, filter);
}

QStringList ParamMge::get_all_files(QString path, QString filter, int nAndDir)
{
    return FolderQueries::filesAndFolders(path, filter, nAndDir);
}

QVariantList ParamMge::get_all_dirs(QString path)
{
    return toVariantList(FolderQueries::folderListing(path));
}

QVariantList ParamMge::get_all_pack_dirs()
{
    return toVariantList(FolderQueries::folderListing(m_strTechPath));
}

QVariantList ParamMge::get_all_tech_dirs()
{
    const QString pack = get_local_para(QStringLiteral("m_strPackName"));
    QString material = get_local_para(QStringLiteral("m_strMaterialName"));
    // An empty material name is filled with the pack's first material folder, and that choice is
    // stored.
    if (material.isEmpty()) {
        const QVariantList materials = get_all_material_dirs();
        if (!materials.isEmpty()) {
            material = materials.first().toString();
            set_local_para(QStringLiteral("m_strMaterialName"), material);
        }
    }
    return toVariantList(FolderQueries::folderListing(m_strTechPath + pack + '/' + material));
}

QVariantList ParamMge::get_dest_dirs(QString para_name)
{
    if (para_name == QLatin1String("m_strPackName"))
        return get_all_pack_dirs();
    if (para_name == QLatin1String("m_strMaterialName"))
        return get_all_material_dirs();
    if (para_name != QLatin1String("m_strTechName"))
        return {};

    QStringList names;
    // With layer parameters on, the material's subfolders are listed. Otherwise its .ini files are
    // listed with the suffix removed, so "LaserCut.ini" gives "LaserCut".
    if (try_get_ini_para(QStringLiteral("m_nUseLayerSelfParam"), QStringLiteral("0")).toInt() ==
        1) {
        for (const QVariant &name : get_all_tech_dirs())
            names << name.toString();
    } else {
        // Same pack and material as the layer folders, including the fallback material.
        get_all_tech_dirs();
        const QString folder = m_strTechPath + get_local_para(QStringLiteral("m_strPackName")) +
                               '/' + get_local_para(QStringLiteral("m_strMaterialName"));
        for (QString name : FolderQueries::filesEndingWith(folder, QStringLiteral(".ini")))
            names << name.remove(QStringLiteral(".ini"));
    }
    // On glue machines, the list is narrowed by m_nGlueMachType.
    if (try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt() == 3) {
        names = FolderQueries::glueFilter(
            names,
            try_get_ini_para(QStringLiteral("m_nGlueMachType"), QStringLiteral("0")).toInt());
    }
    return toVariantList(names);
}

QVariantList ParamMge::get_production_data()
{
    const QString file = m_strTechPath + QStringLiteral("Production/ProductionCount.ini");
    // A missing count file is created empty, so the read below gives an empty list rather than
    // failing.
    if (!QFileInfo::exists(file)) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
    Board::instance().openToAll(BoardPaths::techLibrary());
    QVariantList entries;
    const QMap<QString, QString> values = Ini::readAll(file);
    // Each entry reads "key value". The QMap yields them in key order.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        entries << QStringLiteral("%1 %2").arg(it.key(), it.value());
    return entries;
}

QVariantList ParamMge::get_para_selector(QString paratile)
{
    // Only the first character picks the group. "2" adds the communication page on machine type 2,
    // and any other first character gives an empty list.
    const QString first = paratile.left(1);
    QStringList titles;
    if (first == QLatin1String("0")) {
        titles << tr("0.机器配置") << tr("1.界面参数") << tr("2.导入图设置") << tr("3.系统信息");
    } else if (first == QLatin1String("1")) {
        titles << tr("0.运动参数") << tr("1.雕刻参数") << tr("2.加工参数");
    } else if (first == QLatin1String("2")) {
        titles << tr("0.激光参数") << tr("1.电机参数") << tr("2.相机参数");
        if (try_get_ini_para(QStringLiteral("m_nMachType"), QStringLiteral("0")).toInt() == 2)
            titles << tr("3.通信参数");
    } else if (first == QLatin1String("3")) {
        titles << tr("0.测试");
    }
    return toVariantList(titles);
}

QVariantList ParamMge::get_laser_tech()
{
    return {QStringLiteral("LaserCut"), QStringLiteral("Engraving")};
}

QVariant ParamMge::get_foldernum(QString title)
{
    return FolderQueries::folderNumber(title);
}

int ParamMge::check_file_exist(QString filepath)
{
    return FolderQueries::checkFileExist(filepath);
}

int ParamMge::check_dir_exist(QString dirpath, int nmkdir)
{
    return FolderQueries::checkDirExist(dirpath, nmkdir);
}

bool ParamMge::delete_file(QString strPath)
{
    return m_deleter.deleteFile(strPath);
}

bool ParamMge::_clearDir(const QString &path)
{
    return m_deleter.clearDir(path);
}

// ---- language, version, network name -----------------------------------------------------------

int ParamMge::change_language(int nIndex)
{
    // The beeper is turned off and a question with no callback is shown. The index is not used,
    // and the call always returns 0.
    Q_UNUSED(nIndex)
    Board::instance().setBeeper(false);
    // Only the question: the language page changes the language through the screen command.
    show_question_mesgbox(tr("切换语言"), tr("请确认是否切换语言？"), tr("确认"), tr("取消"),
                          nullptr);
    return 0;
}

void ParamMge::show_soft_version()
{
    Board::instance().setBeeper(false);
    show_info_mesgbox(QStringLiteral("software_version"), PanelInfo::softwareVersion());
}

QString ParamMge::get_ssid()
{
    return PanelInfo::ssid(3000);
}
