#include "absentmodules.h"
#include "baseparameter.h"
#include "folderqueries.h"
#include "inifile.h"
#include "othermachinematerials.h"
#include "parampacks.h"
#include "qmlsignal.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QtTest>

// The packs and the other machine kinds' materials built on their own, with a context made here
// instead of the parameter module.
class TestParamHelpers : public QObject
{
    Q_OBJECT
private slots:
    void packRoundTripWithoutTheModule();
    void otherMaterialsWithoutTheModule();
};

namespace {
// The folders, state and callbacks a host hands to the helpers, with counts of the callbacks.
struct Host
{
    explicit Host(const TestHome &home)
        : techPath(home.file("Config/TechLibrary/")), paraPath(home.configDir()),
          rootPath(home.path() + '/'), visionPath(home.file("Vision/"))
    {
        deleter.setFolders({paraPath, visionPath}, {techPath, techPath + "MainMaterial"});
    }

    ParamContext context()
    {
        return ParamContext{module,
                            techPath,
                            paraPath,
                            rootPath,
                            visionPath,
                            deleter,
                            thickness,
                            offset,
                            [this] { ++transfers; },
                            [this] {
                                ++listChanges;
                            }};
    }

    BaseModule module{QStringLiteral("param_mge")};
    QString techPath, paraPath, rootPath, visionPath;
    DataDeleter deleter;
    double thickness = 0;
    double offset = 0;
    int transfers = 0;
    int listChanges = 0;
};
} // namespace

void TestParamHelpers::packRoundTripWithoutTheModule()
{
    TestHome home;
    AbsentModules absent;
    Host host(home);
    ParamPacks packs(host.context());
    host.module.set_ini_para("m_nDestTemperature", "150");
    host.module.set_local_para("m_strMaterialName", "Felt");

    const QString pack = home.file("saved.qzp");
    packs.exportFile(pack);
    QCOMPARE(Ini::read(pack, "global.ini/m_nDestTemperature"), QString("150"));

    host.module.set_ini_para("m_nDestTemperature", "90");
    packs.importFile(pack);
    QCOMPARE(host.module.get_ini_para("m_nDestTemperature"), QString("150"));
    QVERIFY(absent.sent.contains("CadMgr2D: ParamMge##initMachinePara"));
}

void TestParamHelpers::otherMaterialsWithoutTheModule()
{
    TestHome home;
    AbsentModules absent;
    Host host(home);
    host.module.set_ini_para("m_nConnectStd", "1");
    OtherMachineMaterials materials(host.context());
    BoxRecorder recorder;
    QSignalSpy boxes(&recorder, &BoxRecorder::raised);

    materials.new_texture("Oak");
    const QString folder = host.techPath + OtherMachineMaterials::kLaserPack + "/Oak";
    QVERIFY(QFileInfo(folder + "/LaserCut.ini").isFile());
    QVERIFY(QFileInfo(folder + "/Engraving/11.ini").isFile());
    QCOMPARE(host.transfers, 1);
    QCOMPARE(boxes.size(), 0);

    // A second one of the same name asks before rewriting, and writes nothing yet.
    materials.new_texture("Oak");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.last().first().toString(), QString("?"));
    QCOMPARE(host.module.get_ini_para("m_strMessageCmd"),
             "Qml##AddNewMaterial##" + folder + "##Oak##0");
    QCOMPARE(host.transfers, 1);

    // An unsafe name removes nothing; a real one goes, and the lists are told.
    materials.deleteMaterial(OtherMachineMaterials::kLaserPack, "..");
    QCOMPARE(host.listChanges, 0);
    materials.deleteMaterial(OtherMachineMaterials::kLaserPack, "Oak");
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(host.listChanges, 1);
    QCOMPARE(host.transfers, 2);

    // The helper follows the host's folders when it resolves them again.
    host.techPath = home.file("Moved/TechLibrary/");
    materials.new_texture("Ash");
    QVERIFY(QFileInfo(host.techPath + OtherMachineMaterials::kLaserPack + "/Ash/LaserCut.ini")
                .isFile());
}

QTEST_MAIN(TestParamHelpers)
#include "tst_paramhelpers.moc"
