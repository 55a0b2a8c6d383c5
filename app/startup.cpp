/*
 * Runs the panel's start-up steps that need no modules. prepareApplication sets the organisation
 * and locale codec, loads the resource bundles, opens the global parameter store and fills in the
 * shipped defaults it lacks. It then installs the translation and the application font and picks
 * the scene-graph renderer. The order matters: translation and font both read m_nLanguage, so the
 * store must be open and its defaults added before them.
 */
#include "startup.h"

#include "appresources.h"
#include "baseparameter.h"
#include "inifile.h"
#include "paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTextCodec>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcApp, "cpp_main")

namespace Startup {

QString languageFileName(const QString &languageValue)
{
    static const char *files[] = {"Translate_CN.qm", "Translate_EN.qm", "Translate_DE.qm",
                                  "Translate_FR.qm", "Translate_ES.qm", "Translate_PT.qm",
                                  "Translate_PO.qm"};
    const int index = languageValue.toInt(); // not a number gives 0
    // An index out of range, such as "7" or "-1", falls back to the first file; "3" gives
    // Translate_FR.qm.
    if (index < 0 || index >= int(sizeof(files) / sizeof(files[0])))
        return QString::fromLatin1(files[0]);
    return QString::fromLatin1(files[index]);
}

QString languageFolder()
{
    return Paths::dataFolder(QStringLiteral("Language"));
}

QString fontsFolder()
{
    return Paths::dataFolder(QStringLiteral("QML/Fonts"), QStringLiteral("Fonts"));
}

QString installTranslation(QCoreApplication &app, QTranslator &translator)
{
    const QString value = GlobalPara::get_instance()->try_get_para(QStringLiteral("m_nLanguage"),
                                                                   QStringLiteral("0"));
    const QString file = languageFolder() + languageFileName(value);
    if (!translator.load(file))
        qCInfo(lcApp) << "no translation at" << file << "- screens stay in their source language";
    // Installed even when loading failed; the screens then keep their source texts.
    app.installTranslator(&translator);
    return file;
}

bool installApplicationFont()
{
    const int id = QFontDatabase::addApplicationFont(fontsFolder() + "SourceHanSansCN-Regular.ttf");
    if (id == -1)
        return false;
    QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return false;
    // The Latin-script languages read from the Latin font first, as the screens do; what it
    // lacks comes from the main font.
    const int latin = QFontDatabase::addApplicationFont(fontsFolder() + "TavrioLatin-Regular.ttf");
    const int language =
        GlobalPara::get_instance()->try_get_para(QStringLiteral("m_nLanguage"), "0").toInt();
    // Values 1 to 6 put the Latin family first, so it is tried before the main font. Both 0 and a
    // value that is not a number keep the main font alone.
    if (latin != -1 && language >= 1 && language <= 6)
        families = QFontDatabase::applicationFontFamilies(latin) + families;
    // families cannot be empty here, because of the check above.
    QFont font(families.first());
    font.setPointSize(10);
    QGuiApplication::setFont(font);
    return true;
}

QMap<QString, QString> shippedDefaults()
{
    QMap<QString, QString> defaults;
    const QMap<QString, QString> all = Ini::readAll(QStringLiteral(":/defaults/global.ini"));
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // Keys containing a '/' are dropped, so only plain keys reach the store.
        if (!it.key().contains('/'))
            defaults.insert(it.key(), it.value());
    }
    return defaults;
}

QStringList addMissingDefaults()
{
    GlobalPara *store = GlobalPara::get_instance();
    QStringList added;
    const QMap<QString, QString> defaults = shippedDefaults();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // A value the store already holds is never overwritten, so a second run adds nothing and
        // returns an empty list.
        if (store->contains(it.key()))
            continue;
        store->set_para(it.key(), it.value());
        added << it.key();
    }
    if (!added.isEmpty())
        qCInfo(lcApp) << "parameters added with their shipped defaults:" << added.join(' ');
    return added;
}

bool chooseSceneGraphBackend()
{
    // An explicit choice of the renderer stands.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
        qEnvironmentVariableIsSet("QMLSCENE_DEVICE"))
        return false;
    // Without OpenGL (a board without a GPU driver, the offscreen platform) the default renderer
    // cannot make its context and ends the program; the software renderer draws the same screens.
    QOpenGLContext context;
    // If a context can be created, OpenGL works and the default renderer is kept; the test context
    // is destroyed when it goes out of scope.
    if (context.create())
        return false;
    qCWarning(lcApp) << "no OpenGL context: the screens are drawn by the software renderer";
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
}

void prepareApplication(QApplication &app, QTranslator &translator)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Some organization"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    // Must come before the store and the defaults: shippedDefaults reads ":/defaults/global.ini"
    // from the bundles loaded here.
    AppResources::init();
    // The store is opened from the project folder without looking beside the executable.
    GlobalPara::get_instance()->init_parameters(
        QStringLiteral("%1/Config/").arg(Paths::projectDir()));
    // Runs before the translation and font steps, so a store missing m_nLanguage gets its shipped
    // value before they read it.
    addMissingDefaults();
    installTranslation(app, translator);
    installApplicationFont();
    chooseSceneGraphBackend();
}

} // namespace Startup
