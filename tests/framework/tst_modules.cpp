#include "absenttargets.h"
#include "basecppmain.h"
#include "basemodule.h"
#include "boxrecorder.h"
#include "commandstring.h"
#include "messagebox.h"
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
    void boxesAnswerLater();
    void boxWithNobodyToDrawItIsRejected();
    void logLinesFollowTheModulesCategory();
    void boxesAnsweredOnScreen();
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

void TestModules::boxesAnswerLater()
{
    TestHome home;
    Recorder module;
    BoxRecorder boxes;
    QList<int> answers;
    const auto ask = [&] {
        module.show_question_mesgbox("T", "I", "Yes", "No", [&](int a) { answers << a; });
    };
    ask();
    ask();
    QVERIFY(answers.isEmpty()); // nothing waits: the caller goes on at once
    boxes.answer(true);
    QCOMPARE(answers, QList<int>{1});
    MessageBoxes::get_instance()->answer(boxes.ids.first(), false);
    QCOMPARE(answers, QList<int>({1, 0}));
    boxes.answer(false); // answered already: ignored
    QCOMPARE(answers, QList<int>({1, 0}));
    QCOMPARE(boxes.requests.first().agree, QString("Yes"));
    QVERIFY(boxes.requests.first().titled);

    module.show_warning_mesgbox("W", "careful");
    QCOMPARE(boxes.boxes.last(), QString("1|W|careful"));

    // A module gone before the operator answers never hears of it.
    {
        Recorder passing("passing");
        passing.show_question_mesgbox("T", "I", "Yes", "No", [&](int a) { answers << a; });
    }
    boxes.answer(true);
    QCOMPARE(answers.size(), 2);

    // A question's command goes to its module only when the operator agrees.
    MessageBox::askQuestion("Go on?", "Qml##go", "recorder");
    boxes.answer(false);
    MessageBox::askQuestion("Go on?", "Qml##go", "recorder");
    boxes.answer(true);
    QCOMPARE(g_log, QStringList{"recorder:Qml##go"});
}

void TestModules::boxWithNobodyToDrawItIsRejected()
{
    TestHome home;
    Recorder module;
    MessageBoxes::Presenter before = MessageBoxes::get_instance()->set_presenter(nullptr);
    QList<int> answers;
    module.show_question_mesgbox("T", "I", "Yes", "No", [&](int a) { answers << a; });
    QVERIFY(answers.isEmpty());
    QTRY_COMPARE(answers, QList<int>{0});
    MessageBoxes::get_instance()->set_presenter(before);
}

void TestModules::boxesAnsweredOnScreen()
{
    // The boxes as the panel shows them: a QML overlay bound to cpp_tool; a click answers.
    TestHome home;
    Recorder module;
    QQmlApplicationEngine engine;
    QmlTool *tool = QmlTool::get_instance();
    engine.rootContext()->setContextProperty("cpp_tool", tool);
    engine.loadData(R"(
        import QtQuick 2.12
        import QtQuick.Window 2.12
        Window {
            width: 800; height: 480; visible: true
            property var box: cpp_tool.modal_box
            property var message: ({})
            Connections { target: cpp_tool; onBox_raised: message = box }
            Rectangle {
                objectName: "agree"; visible: box.title !== undefined
                width: 100; height: 50
                MouseArea { anchors.fill: parent; onClicked: cpp_tool.answer_modal_box(1) }
            }
            Rectangle {
                objectName: "confirm"; visible: message.id !== undefined
                y: 100; width: 100; height: 50
                MouseArea {
                    anchors.fill: parent
                    onClicked: { cpp_tool.answer_box(message.id, true); message = {}; }
                }
            }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *agree = window->findChild<QQuickItem *>("agree");
    auto *confirm = window->findChild<QQuickItem *>("confirm");
    QVERIFY(agree && confirm);
    QVERIFY(!agree->isVisible());

    QList<int> answers;
    module.show_question_mesgbox("Delete?", "sure", "Yes", "No", [&](int a) { answers << a; });
    QTRY_VERIFY(agree->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(answers, QList<int>{1});
    QTRY_VERIFY(!agree->isVisible());

    // A screen's question: the module hears the command once the operator confirms.
    tool->raise_box(MessageBoxes::QuestionBox, "", "sure?", "Qml##go", "recorder");
    QTRY_VERIFY(confirm->isVisible());
    QVERIFY(g_log.isEmpty());
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 120));
    QCOMPARE(g_log, QStringList{"recorder:Qml##go"});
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
