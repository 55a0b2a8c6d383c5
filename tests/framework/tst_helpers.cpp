#include "baseparameter.h"
#include "boxrecorder.h"
#include "messagebox.h"
#include "paths.h"
#include "qmlsignal.h"
#include "testhome.h"

#include <QtTest>

// The framework's small shared rules: where a data folder is, and how C++ opens a message box.
class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    void dataFolderTakesOnlyAFolderBeside();
    void messageBoxWritesItsTextsBeforeOpening_data();
    void messageBoxWritesItsTextsBeforeOpening();
};

void TestHelpers::dataFolderTakesOnlyAFolderBeside()
{
    TestHome home(false);
    const QString fallback = home.file("QML/Fonts/");
    QCOMPARE(Paths::dataFolder("QML/Fonts", "Fonts"), fallback);
    // A stray file of the same name is not a data folder.
    QFile stray(home.file("Fonts"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    QCOMPARE(Paths::dataFolder("QML/Fonts", "Fonts"), fallback);
    QVERIFY(stray.remove());
    QVERIFY(QDir().mkpath(home.file("Fonts")));
    QCOMPARE(Paths::dataFolder("QML/Fonts", "Fonts"), home.file("Fonts/"));
    QCOMPARE(Paths::dataRoot(), home.path() + '/');
}

void TestHelpers::messageBoxWritesItsTextsBeforeOpening_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("title");   // what the box shows as its title
    QTest::addColumn<QString>("cmd");     // run on yes
    QTest::addColumn<QString>("cmdTo");   // the module that runs it
    QTest::addColumn<QString>("opening"); // qml_test's argument
    QTest::newRow("info keeps the title") << false << "earlier"
                                          << ""
                                          << "keep"
                                          << "";
    QTest::newRow("question") << true << "earlier"
                              << "Qml##Go"
                              << "param_mge"
                              << "?";
}

void TestHelpers::messageBoxWritesItsTextsBeforeOpening()
{
    QFETCH(bool, question);
    QFETCH(QString, title);
    QFETCH(QString, cmd);
    QFETCH(QString, cmdTo);
    QFETCH(QString, opening);
    TestHome home;
    GlobalPara *para = GlobalPara::get_instance();
    para->set_table_para("General", "m_strMessageTitle", "earlier");
    para->set_table_para("General", "m_strMessageCmd", "stale");
    para->set_table_para("General", "m_strMessageCmdTo", "keep");

    // The box reads the parameters when it opens: they must be in place by then.
    QStringList seen;
    QString argument;
    int opened = 0;
    BoxRecorder recorder;
    const auto connection =
        QObject::connect(&recorder, &BoxRecorder::raised, [&](const QString &str) {
            ++opened;
            argument = str;
            for (const char *key :
                 {"m_strMessageTitle", "m_strMessageInfo", "m_strMessageCmd", "m_strMessageCmdTo"})
                seen << para->get_para(key);
        });
    if (question)
        MessageBox::askQuestion("Go on?", "Qml##Go", "param_mge");
    else
        MessageBox::showInfo("Done");
    QObject::disconnect(connection);

    QCOMPARE(opened, 1);
    QCOMPARE(argument, opening);
    QCOMPARE(seen, QStringList({title, question ? "Go on?" : "Done", cmd, cmdTo}));

    MessageBox::showInfo("Stored", "Notice");
    QCOMPARE(para->get_para("m_strMessageTitle"), QString("Notice"));
}

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
