#include "acppmain.h"

#include "baseparameter.h"
#include "cyclehistory.h"
#include "parammge.h"
#include "paths.h"
#include "pdfview.h"
#include "printlog.h"
#include "qmlsignal.h"
#include "qmltool.h"
#include "shopservice.h"
#include "startup.h"
#include "tavrio.h"
#include "vevodaramotion.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QThread>

namespace {
ACppMain::ProcessStarter g_starter;

QUrl windowUrl()
{
    return QUrl(QStringLiteral("qrc:/main.qml"));
}
const char kWindowPrefetch[] = "windowPrefetch";
} // namespace

void ACppMain::set_process_starter(ProcessStarter starter)
{
    g_starter = std::move(starter);
}

ACppMain::ACppMain(const QString &name) : BaseCppMain(name)
{
    setLogCategory(lcApp());
    _engine = new QQmlApplicationEngine();
    // The engine's loader thread reads the window's documents, and the plugins and modules they
    // import, on the second core while the modules are created and started: loading the window
    // then only waits for what is left. Reading needs the import path, not the context objects.
    // "qrc:///" is where `import VNQML 1.0` finds the component library.
    _engine->addImportPath(QStringLiteral("qrc:///"));
    PdfView::registerTypes();
    auto *prefetch = new QQmlComponent(_engine, windowUrl(), QQmlComponent::Asynchronous, _engine);
    prefetch->setObjectName(QLatin1String(kWindowPrefetch));
    qCDebug(lcApp).noquote() << "ACppMain Construct --- ID" << name;
}

ACppMain::~ACppMain()
{
    // The screens go first: their bindings refer to the modules.
    delete _engine;
    _engine = nullptr;
    // Says "offline" to the shop while the history is still open.
    delete m_shop;
    m_shop = nullptr;
    release_all_memory();
    qCDebug(lcApp) << "ACppMain Release";
}

void ACppMain::init_all()
{
    _create_keyring_obj();
    create_all_obj();
    _start_thread();
    _init_window();
}

void ACppMain::create_all_obj()
{
    QThread *main = QThread::currentThread();
    regist_module<Tavrio>(main, QStringLiteral("default"));
    regist_module<ParamMge>(main, QStringLiteral("default"));
    regist_module<VevOdaraMotion>(main, QStringLiteral("default"));
}

void ACppMain::_init_window()
{
    QQmlContext *context = _engine->rootContext();
    context->setContextProperty(QStringLiteral("SOFTWARE"), QStringLiteral("QZLaser"));
    context->setContextProperty(QStringLiteral("cpp_main"), this);
    context->setContextProperty(QStringLiteral("cpp_para"), GlobalPara::get_instance());
    context->setContextProperty(QStringLiteral("cpp_sql"), SqlPara::get_instance());
    context->setContextProperty(QStringLiteral("cpp_tool"), _cpp_tool);
    context->setContextProperty(QStringLiteral("cpp_signal"), m_trans);
    context->setContextProperty(QStringLiteral("cpp_log"), m_log);
    context->setContextProperty(QStringLiteral("cpp_history"), CycleHistory::get_instance());
    m_shop = new ShopService(Paths::dataFolder(QStringLiteral("Config/TechLibrary")), this);
    context->setContextProperty(QStringLiteral("cpp_shop"), m_shop);
    // The import path of the component library was set at construction, for the early read.
    _engine->load(windowUrl());
    // The window holds what it needs of the read documents.
    delete _engine->findChild<QQmlComponent *>(QLatin1String(kWindowPrefetch),
                                               Qt::FindDirectChildrenOnly);
}

void ACppMain::reloadSoft()
{
    release_all_memory();
    set_ini_para(QStringLiteral("m_nNeedCheckDoubleExe"), QStringLiteral("0"),
                 QStringLiteral("General"));
    save_ini_para();
    const QString program = QCoreApplication::applicationFilePath();
    // The whole list as the toolkit reports it, program path first: the new instance receives
    // its own path as its first argument.
    const QStringList arguments = QCoreApplication::arguments();
    QCoreApplication::exit(0);
    const bool started =
        g_starter ? g_starter(program, arguments) : QProcess::startDetached(program, arguments);
    if (!started)
        qCWarning(lcApp) << "restart failed to start" << program;
}
