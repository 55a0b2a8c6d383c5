#pragma once

#include <QLoggingCategory>
#include <QMap>
#include <QString>
#include <QStringList>

// The application object and the start-up log under the application object's module name.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

class QApplication;
class QCoreApplication;
class QTranslator;

// The start-up steps of the panel that do not need the modules: translation and font.
namespace Startup {

// The translation file for a value of m_nLanguage; anything unknown gives the Chinese one.
QString languageFileName(const QString &languageValue);
// "<project>/Language/", or the "Language" folder beside the executable when it exists.
QString languageFolder();
// "<project>/QML/Fonts/", or the "Fonts" folder beside the executable when it exists.
QString fontsFolder();
// Installs the translation of m_nLanguage (installed even when the file is missing, as the
// screens then stay in their source language). Returns the file it tried.
QString installTranslation(QCoreApplication &app, QTranslator &translator);
// Sets the application font from the fonts folder; returns false when it keeps the default.
bool installApplicationFont();
// Chooses Qt Quick's software renderer when no OpenGL context can be made and the environment
// names no renderer; must run before the first window. Returns whether it did.
bool chooseSceneGraphBackend();
// The parameters a new panel ships with (the default data's global.ini, built into the
// program), as "key" -> value for table General.
QMap<QString, QString> shippedDefaults();
// Adds every shipped default the store lacks, keeping what it holds: a panel updated from a
// version that shipped fewer keys then reads the same values as a new one. Returns the keys
// added.
QStringList addMissingDefaults();
// The start of every program that shows the panel (the panel itself, the screenshot and
// benchmark tools), in the panel's order: organisation and codec, resource bundles, the global
// parameter store, translation and font.
void prepareApplication(QApplication &app, QTranslator &translator);

} // namespace Startup
