#include "basemodule.h"
#include "baseparameter.h"
#include "boxrecorder.h"
#include "inifile.h"
#include "panelfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

// The whole panel started on homes whose files were damaged at random, as a careless edit, a
// prepared stick or a failing card leaves them: the panel comes up, the controller only ever
// receives values it accepts, and nothing is written outside the home. Each seed is a fixed
// home, so a failure can be replayed.
class TestDamagedHomes : public QObject
{
    Q_OBJECT
private slots:
    void panelStaysSafe_data();
    void panelStaysSafe();
};

namespace {

// What the controller accepts per register: set here from the controller's side, not taken
// from the panel's own table.
bool accepted(const QString &body, QString *why)
{
    if (body == "M190" || body == "M200")
        return true;
    static const QRegularExpression line("^\\$(\\d+)=(.+)$");
    const QRegularExpressionMatch m = line.match(body);
    if (!m.hasMatch()) {
        *why = "not a register line";
        return false;
    }
    struct Limit
    {
        double min, max;
    };
    static const QMap<int, Limit> limits = {{100, {0, 2200}}, {102, {1, 999}}, {106, {-50, 50}},
                                            {107, {1, 500}},  {108, {0, 10}},  {109, {1, 1}},
                                            {111, {0, 1}},    {122, {0, 0}},   {135, {1, 1}}};
    const int reg = m.captured(1).toInt();
    bool ok = false;
    const double value = m.captured(2).toDouble(&ok);
    if (!limits.contains(reg)) {
        *why = "a register the panel does not write";
        return false;
    }
    if (!ok || !std::isfinite(value) || value < limits[reg].min || value > limits[reg].max) {
        *why = "out of range";
        return false;
    }
    return true;
}

class Damage
{
public:
    Damage(quint32 seed, const QString &marker) : m_random(seed), m_marker(marker) {}

    int pick(int n) { return int(m_random.bounded(quint32(n))); }
    bool chance(int percent) { return pick(100) < percent; }

    QString number()
    {
        static const QStringList pool = {"5000",  "-5",  "nan", "inf", "-inf", "99999999999",
                                         "1e308", "",    "abc", "180", "0",    "-1",
                                         "12",    "3.7", "20 ", "1,2", "0x10", "-2147483649"};
        return pool.at(pick(pool.size()));
    }
    QString name()
    {
        // Names climbing out of the library to the home itself and beyond it.
        const QStringList pool = {QString("../").repeated(4 + pick(3)) + m_marker,
                                  QString("../").repeated(4 + pick(3)) + m_marker,
                                  "x/../../" + m_marker,
                                  "..\\" + m_marker,
                                  "../../" + m_marker,
                                  "..",
                                  "",
                                  "M1",
                                  m_marker + "\n" + m_marker};
        return pool.at(pick(pool.size()));
    }

    // Adds junk, an unclosed quote, a cut line or a broken section to a file, or cuts it short.
    void bytes(const QString &path, bool cut = true)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QByteArray data = file.readAll();
        file.close();
        const int damages = 1 + pick(3);
        for (int i = 0; i < damages; ++i) {
            static const QList<QByteArray> junk = {"\x01\x02\xff\xfe",  "stray line", "key=\"open",
                                                   "[General",          "=",          "a=b\\",
                                                   QByteArray(3, '\0'), "[[[",        "\"\n"};
            const int at = data.isEmpty() ? 0 : pick(data.size());
            if (cut && chance(15))
                data.truncate(at);
            else
                data.insert(at, "\n" + junk.at(pick(junk.size())) + "\n");
        }
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(data);
    }

private:
    QRandomGenerator m_random;
    QString m_marker;
};

QStringList everythingNamed(const QString &folder, const QString &marker,
                            QDirIterator::IteratorFlags flags = QDirIterator::NoIteratorFlags)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    flags);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().contains(marker))
            found << it.filePath();
    }
    return found;
}

} // namespace

void TestDamagedHomes::panelStaysSafe_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void TestDamagedHomes::panelStaysSafe()
{
    QFETCH(quint32, seed);
    const QString marker =
        QString("tavrio-escape-%1-%2").arg(QCoreApplication::applicationPid()).arg(seed);
    Damage damage(seed, marker);
    PanelFixture panel;
    // Boxes the panel raises are answered, as an operator would.
    BoxRecorder operatorAnswers(1);
    const QString config = panel.home().configDir();
    const QString library = config + "TechLibrary/MainMaterial/";
    const QString outside = QFileInfo(panel.home().path()).absolutePath();

    // Stored values: set-points and the names of the current user and material.
    GlobalPara *para = GlobalPara::get_instance();
    const QStringList numbers = {"m_nDestTemperature",
                                 "m_nDestTimer",
                                 "m_nDestTimer1",
                                 "m_nDestTimer2",
                                 "m_nDestTimer3",
                                 "m_nDestTimer4",
                                 "m_dTemperatureOffset",
                                 "m_dTempPID_P",
                                 "m_dTempPID_S",
                                 "m_nUseSeparateCounter",
                                 "m_strMaterialSelNameIndex",
                                 "m_nSegmentCount",
                                 "m_nCurCountIndex",
                                 "m_nCurTemeratureUnit"};
    for (const QString &key : numbers) {
        if (damage.chance(50))
            para->set_para(key, damage.number());
    }
    QVERIFY(para->save());
    if (damage.chance(60)) {
        damage.bytes(config + "global.ini", false);
        para->init_parameters(config);
    }
    // The screens start the guest (the last user decides whether the selection stays).
    para->set_para("m_strMaterialSelName", damage.name());
    para->set_para("m_curUserName", damage.name());
    if (damage.chance(70))
        para->set_para("m_strMaterialSelNameIndex", QString::number(8 + damage.pick(3)));
    QVERIFY(para->save());

    // Material values and bytes, the store's bytes and the records' bytes.
    const QStringList materialKeys = {"m_nDestTemperature", "m_nDestTimer", "m_nDestTimer1",
                                      "m_nDestTimer2",      "m_nDestPress", "m_nSegmentCount",
                                      "m_nCurCountIndex"};
    QDir().mkpath(library + "Guest/SelfMaterial");
    Ini::write(library + "Guest/SelfMaterial/M1.ini", "m_nDestTemperature", "100");
    for (const QString &file : QStringList{"0.ini", "1.ini", "5.ini", "SelfMaterial/M1.ini"}) {
        for (const QString &key : materialKeys) {
            if (damage.chance(40))
                Ini::write(library + "Guest/" + file, key, damage.number());
        }
        if (damage.chance(40))
            damage.bytes(library + "Guest/" + file);
    }

    QDir().mkpath(config + "TechLibrary/Production");
    Ini::write(config + "TechLibrary/Production/ProductionCount.ini", "2026/01/05", "3");
    if (damage.chance(50))
        damage.bytes(config + "TechLibrary/Production/ProductionCount.ini");
    para->init_parameters(config);

    QVERIFY2(panel.start(), "the panel did not come up");

    QCOMPARE(panel.controller().badFrames(), QStringList());
    // The set-point commands the screens send, with the damaged values behind them.
    for (const char *command :
         {"set_para", "set_temperature", "set_time", "E05##0", "autostart", "autostop"})
        BaseModule::deliver("VevOdaraMotion", QString("Qml##") + command);
    // The poll resumes once every line has been acknowledged.
    QVERIFY(QTest::qWaitFor([&] { return panel.controller().writes().contains("M200"); }, 60000));
    const int replies = panel.controller().statusReplies() + 2;
    QVERIFY(QTest::qWaitFor([&] { return panel.controller().statusReplies() >= replies; }, 60000));

    // Nothing beside the home or in the folders above it, nothing of those names anywhere in the
    // home either (names stay inside the library's folders), nothing stray in the user folder.
    QStringList escaped = everythingNamed(outside, marker);
    for (const QString &path :
         everythingNamed(panel.home().path(), marker, QDirIterator::Subdirectories)) {
        if (QFileInfo(path).absolutePath() != library + "Guest/SelfMaterial")
            escaped << path; // a plain name, however odd, is a self-material
    }
    for (QString up = QFileInfo(outside).absolutePath(); up != "/";
         up = QFileInfo(up).absolutePath())
        escaped += everythingNamed(up, marker);
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(", ")));
    const QStringList guest =
        QDir(library + "Guest").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString &name : guest)
        QVERIFY2(
            QRegularExpression("^([0-7]\\.ini|info\\.ini|SelfMaterial)$").match(name).hasMatch(),
            qPrintable(name));
    QStringList wrong;
    for (const QString &body : panel.controller().writes()) {
        QString why;
        if (!accepted(body, &why))
            wrong << body + " (" + why + ")";
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    QVERIFY(panel.controller().writes().contains("M190"));
}

QTEST_MAIN(TestDamagedHomes)
#include "tst_damaged_homes.moc"
