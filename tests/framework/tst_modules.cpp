#include "absenttargets.h"
#include "basecppmain.h"
#include "basemodule.h"
#include "commandstring.h"
#include "messageboxes.h"
#include "printlog.h"
#include "qmltool.h"
#include "testhome.h"

#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

Q_LOGGING_CATEGORY(lcRecorder, "test.recorder")

namespace {
QStringList g_log; // "<module>:<command>" in the order received

// "<category> <message>" of every line logged while installed.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_messages << QString::fromLatin1(context.category) + ' ' + message;
}

class Recorder : public BaseModule
{
public:
    explicit Recorder(const QString &name = "recorder") : BaseModule(name) {}
    void init() override { g_log << module_name() + ":init"; }
    void handle_cmd(QString cmd) override
    {
        g_log << module_name() + ":" + cmd;
        // A module may answer by sending on: delivery is synchronous, so the answer lands
        // before the sender's send_cmd returns.
        if (cmd == "Qml##ping")
            send_cmd("second", module_name() + "##pong");
    }
};

class Host : public BaseCppMain
{
public:
    Host() : BaseCppMain("cpp_main") { _engine = new QQmlApplicationEngine(); }
    ~Host() override
    {
        delete _engine;
        _engine = nullptr;
        release_all_memory();
    }
    void init_all() override
    {
        _create_keyring_obj();
        create_all_obj();
        _start_thread();
    }
    void create_all_obj() override
    {
        regist_module<Recorder>(QThread::currentThread(), "default");
        regist_module<Recorder>(QThread::currentThread(), "second");
    }
    void _init_window() override {}
};
} // namespace

class TestModules : public QObject
{
    Q_OBJECT
private slots:
    void init() { g_log.clear(); }
    void registrationInitAndDelivery();
    void unknownNamesAreDropped();
    void droppedCommandsAreLoggedOncePerName();
    void everyAddressedNameIsKnown();
    void releasedModulesAreGone();
    void modalBoxes();
    void logLinesFollowTheModulesCategory();
    void modalBoxAnsweredOnScreen();
    void pauseNeverBlocksTheEventThread();
};

void TestModules::registrationInitAndDelivery()
{
    TestHome home;
    Host host;
    host.init_all();
    QCOMPARE(g_log, QStringList({"recorder:init", "second:init"}));
    g_log.clear();

    BaseModule::deliver("recorder", "Qml##ping");
    g_log << "returned";
    QCOMPARE(g_log, QStringList({"recorder:Qml##ping", "second:recorder##pong", "returned"}));

    // Each registered module is a context object under its name.
    QCOMPARE(host._engine->rootContext()->contextProperty("second").value<QObject *>(),
             static_cast<QObject *>(BaseModule::find("second")));
    QVERIFY(host.get_module("recorder"));
}

void TestModules::unknownNamesAreDropped()
{
    TestHome home;
    Recorder recorder;
    QmlTool::get_instance()->send_cmd("Recorder", "Qml##x"); // names are case-sensitive
    QmlTool::get_instance()->send_cmd("nobody", "Qml##x");
    QmlTool::get_instance()->send_cmd("recorder", "Qml##x");
    QCOMPARE(g_log, QStringList({"recorder:Qml##x"}));
}

void TestModules::droppedCommandsAreLoggedOncePerName()
{
    TestHome home;
    AbsentTargets::resetNoted();
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    for (int i = 0; i < 3; ++i) {
        BaseModule::deliver("communicate_mge", "Tavrio##get_QZLaser");
        BaseModule::deliver("Nobody", "Qml##x");
    }
    BaseModule::deliver("CadMgr2D", "ParamMge##InitMachinePara");
    qInstallMessageHandler(previous);

    // One line per name, at its first command, with the reason for the known ones.
    QCOMPARE(g_messages.size(), 3);
    QVERIFY(g_messages.at(0).startsWith("tavrio.modules no module communicate_mge"));
    QVERIFY(g_messages.at(0).contains("Tavrio##get_QZLaser"));
    QVERIFY(g_messages.at(1).startsWith("tavrio.modules no module named Nobody"));
    QVERIFY(g_messages.at(2).contains("drawing manager"));

    // A name in the table that a module does bear gets its commands, and nothing is logged.
    Recorder present("VisionFunc");
    BaseModule::deliver("VisionFunc", "Qml##shot");
    QCOMPARE(g_log, QStringList({"VisionFunc:Qml##shot"}));
}

void TestModules::everyAddressedNameIsKnown()
{
    // The names the panel's own code addresses without a module behind them all have a reason.
    for (const char *name : {"cad_2d", "CadMgr2D", "preview_cad_2d", "communicate_mge",
                             "ComTcpClient", "Tcp_FileTransfer", "GrblLaserMotion",
                             "MarlinPrintMotion", "GtsGlueMotion", "VisionFunc"})
        QVERIFY2(!AbsentTargets::reason(name).isEmpty(), name);
    QVERIFY(AbsentTargets::reason("tavrio").isNull());
}

void TestModules::releasedModulesAreGone()
{
    TestHome home;
    Host host;
    host.init_all();
    host.release_all_memory();
    QVERIFY(!BaseModule::find("recorder"));
    QVERIFY(!host._engine->rootContext()->contextProperty("recorder").value<QObject *>());
    BaseModule::deliver("recorder", "Qml##x"); // nothing to crash into
}

void TestModules::logLinesFollowTheModulesCategory()
{
    TestHome home;
    Recorder hosted; // under the framework's category: its lines name the module
    Recorder named("named");
    named.setLogCategory(lcRecorder());
    QLoggingCategory::setFilterRules(QStringLiteral("test.recorder.info=false"));
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    PrintLog::install_message_handler();
    named.vlog("silenced");
    named.wlog("kept");
    named.elog("failed");
    hosted.vlog("hosted");
    PrintLog::get_instance()->vlog("screen line");
    qCDebug(lcRecorder) << "direct";
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // Each line of the log file: time stamp, level, category, message.
    QFile file(PrintLog::file_path());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        lines << QString(line).remove(stamp);
    }
    const QStringList expected = {"W test.recorder: kept", "C test.recorder: failed",
                                  "I framework: recorder: hosted", "I qml: screen line",
                                  "D test.recorder: direct"};
    QCOMPARE(lines, expected);
}

void TestModules::modalBoxes()
{
    TestHome home;
    Recorder module;
    QList<MessageBoxes::BoxRequest> seen;
    int answer = 1;
    MessageBoxes::set_modal_box_answerer([&](const MessageBoxes::BoxRequest &r) {
        seen << r;
        return answer;
    });
    QCOMPARE(module.show_question_mesgbox("T", "I", "Yes", "No"), 1);
    answer = 0;
    QCOMPARE(module.show_question_mesgbox("T", "I", "Yes", "No"), 0);
    answer = 7; // anything but 1 rejects
    QCOMPARE(module.show_question_mesgbox("T", "I", "Yes", "No"), 0);
    module.show_warning_mesgbox("W", "careful");
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.last().kind, MessageBoxes::WarningBox);
    QCOMPARE(seen.first().agree, QString("Yes"));
    MessageBoxes::set_modal_box_answerer(nullptr);

    // Nobody to draw or answer it: rejected at once instead of hanging.
    QCOMPARE(module.show_question_mesgbox("T", "I", "Yes", "No"), 0);
}

void TestModules::modalBoxAnsweredOnScreen()
{
    // The box as the panel shows it: a QML overlay bound to cpp_tool; a click answers it and
    // the waiting C++ call returns.
    TestHome home;
    Recorder module;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("cpp_tool", QmlTool::get_instance());
    engine.loadData(R"(
        import QtQuick 2.12
        import QtQuick.Window 2.12
        Window {
            width: 800; height: 480; visible: true
            property var box: cpp_tool.modal_box
            Rectangle {
                objectName: "agree"; visible: box.title !== undefined
                width: 100; height: 50
                MouseArea { anchors.fill: parent; onClicked: cpp_tool.answer_modal_box(1) }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *agree = window->findChild<QQuickItem *>("agree");
    QVERIFY(agree);
    QVERIFY(!agree->isVisible());

    bool clicked = false;
    QTimer::singleShot(50, [&] {
        clicked = agree->isVisible();
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));
    });
    QCOMPARE(module.show_question_mesgbox("Delete?", "sure", "Yes", "No"), 1);
    QVERIFY(clicked);
    QTRY_VERIFY(!agree->isVisible());
}

void TestModules::pauseNeverBlocksTheEventThread()
{
    // A minute's pause on the event thread would hold the screens and the watchdog: it is
    // refused with a warning, and the call returns at once.
    Recorder module("pauser");
    QTest::ignoreMessage(QtWarningMsg, "pauser pause of 60000 ms on the event thread refused");
    module.Msleep(60000);
}

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
