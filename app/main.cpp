#include "acppmain.h"
#include "baseparameter.h"
#include "fontwarmup.h"
#include "printlog.h"
#include "startup.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_signalPipe[2] = {-1, -1};
bool g_terminated = false;

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop in order: the parameters are saved and the watchdog is
// closed with its magic character (leaveOnTerminate). The service manager stops the panel so
// before every upgrade and removal; an open watchdog would reset the board in the middle of it.
void quitOnTerminate(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char byte;
        [[maybe_unused]] const auto read = ::read(g_signalPipe[0], &byte, 1);
        g_terminated = true;
        app.quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// After a stop by signal: the parameters first, so that what the watchdog guards is on the
// storage, then the watchdog, in order, so that the board is not reset.
void leaveOnTerminate(ACppMain &cppMain)
{
    GlobalPara::get_instance()->save();
    qCInfo(lcApp) << "stopped by signal: parameters saved";
    if (BaseModule *services = cppMain.get_module(QStringLiteral("tavrio")))
        QMetaObject::invokeMethod(services, "closedog", Qt::DirectConnection);
}
} // namespace

int main(int argc, char *argv[])
{
    FontWarmUp fontConfiguration(FontWarmUp::Configuration);
    // No high-DPI scaling: the screens scale themselves and expect the window in physical pixels
    // of the 800 x 480 panel.
    QApplication app(argc, argv);
    PrintLog::install_message_handler();
    quitOnTerminate(app);
    QTranslator translator;
    fontConfiguration.wait();
    Startup::prepareApplication(app, translator);

    int code = 0;
    {
        ACppMain cppMain;
        cppMain.init_all();
        FontWarmUp fontDatabase(FontWarmUp::Database);
        code = app.exec();
        if (g_terminated)
            leaveOnTerminate(cppMain);
    }
    GlobalPara::get_instance()->save();
    return code;
}
