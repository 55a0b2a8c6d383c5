/*
 * Runs the archive tool as a separate process on archives built in one temporary folder, and
 * checks its exit status, standard output and standard error. initTestCase lays down the shared
 * inputs: a source tree, an output folder, an archive whose only folder is named ".." and one that
 * ends early. Every test goes through run, which starts the program with that folder as working
 * directory, so relative arguments such as "out" resolve inside it. The failures table expects
 * status 1 for bad command lines and paths, and status 2 for archives that are refused or cut
 * short.
 */
#include "archivebytes.h"
#include "targetprogram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// tavrio-archive as a service engineer runs it: exit status, standard output and error.
class TestArchiveTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void packListUnpack();
    void failures_data();
    void failures();
    void unpackReplacesFifosAndHardLinks();
    void namesArePrintedEscaped();

private:
    // Outcome of one run. status stays -1 when the process did not finish in time or did not exit
    // normally, so a hang or crash never matches an expected status.
    struct Run
    {
        int status = -1;
        QString out;
        QString err;
    };
    Run run(const QStringList &args) const;
    QString path(const QString &relative) const { return m_dir.path() + '/' + relative; }
    // Shared by all tests: files made in initTestCase, and the archives later tests write, stay
    // until the test case ends.
    QTemporaryDir m_dir;
};

TestArchiveTool::Run TestArchiveTool::run(const QStringList &args) const
{
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    startTargetProgram(process, QStringLiteral(TAVRIO_ARCHIVE_TOOL), args);
    Run result;
    // Waits at most 20 seconds; on timeout the default Run with status -1 and empty output comes
    // back.
    if (!process.waitForFinished(20000))
        return result;
    // After a crash exitCode is meaningless, so it is mapped to -1.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void TestArchiveTool::initTestCase()
{
    // "leer" is an empty file, "x" holds two bytes and "Ä/" with its trailing slash is an empty
    // folder; the non-ASCII name checks UTF-8 names end to end.
    QVERIFY(writeTree(path("Stoff"), {{"sub/leer", ""}, {"x", "hi"}, {"Ä/", ""}}));
    QVERIFY(QDir().mkpath(path("out")));
    // One folder entry named "..", then zero counts; the "refused archive" row expects unpack to
    // reject it with status 2.
    QVERIFY(writeFile(path("evil.qzzip"),
                      ArchiveBytes().count(1).name("dir##..").count(0).count(0).count(0).bytes()));
    // Promises three entries but stops there, so listing it must report that it "ends early".
    QVERIFY(writeFile(path("cut.qzzip"), ArchiveBytes().count(1).name("dir##A").count(3).bytes()));
}

void TestArchiveTool::packListUnpack()
{
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.contains("tavrio-archive pack SRC_DIR DEST SUFFIX"));

    // The trailing slash on the source still names the archive after the folder; the created path
    // goes to stdout and stderr stays empty.
    const Run pack = run({"pack", "Stoff/", "out", ".qzzip"});
    QCOMPARE(pack.status, 0);
    QCOMPARE(pack.out, "out/Stoff.qzzip\n");
    QCOMPARE(pack.err, QString());

    const Run list = run({"list", "out/Stoff.qzzip"});
    QCOMPARE(list.status, 0);
    // Folders end in "/" and files carry a tab and their size, so "x" holding "hi" lists as
    // "Stoff/x\t2" and the empty folder "Ä/" has no size.
    QCOMPARE(list.out, "Stoff/\nStoff/sub/\nStoff/sub/leer\t0\nStoff/Ä/\nStoff/x\t2\n");

    // Unpack needs an existing destination; the "unpack to missing folder" row shows the failure
    // otherwise.
    QVERIFY(QDir().mkpath(path("back")));
    const Run unpack = run({"unpack", "out/Stoff.qzzip", "back"});
    QCOMPARE(unpack.status, 0);
    QCOMPARE(readTree(path("back/Stoff")), readTree(path("Stoff")));
}

void TestArchiveTool::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no arguments") << QStringList{} << 1 << "Usage";
    QTest::newRow("unknown command") << QStringList{"zip", "a"} << 1 << "unknown command";
    // Only two of the three arguments after "pack" are given.
    QTest::newRow("missing argument") << QStringList{"pack", "Stoff", "out"} << 1 << "3 arguments";
    QTest::newRow("foreign suffix")
        << QStringList{"pack", "Stoff", "out", ".zip"} << 1 << "suffix must be one of";
    QTest::newRow("source missing")
        << QStringList{"pack", "Nichts", "out", ".tech"} << 1 << "not a folder";
    // For this suffix DEST must be a folder, and Stoff/x is a file.
    QTest::newRow("qzzip to a file")
        << QStringList{"pack", "Stoff", "Stoff/x", ".qzzip"} << 1 << "must be an existing folder";
    QTest::newRow("unpack to missing folder")
        << QStringList{"unpack", "evil.qzzip", "none"} << 1 << "not an existing folder";
    QTest::newRow("refused archive")
        << QStringList{"unpack", "evil.qzzip", "out"} << 2 << "unsafe folder name \"..\"";
    QTest::newRow("cut archive") << QStringList{"list", "cut.qzzip"} << 2 << "ends early";
    QTest::newRow("list missing") << QStringList{"list", "none.qzzip"} << 1 << "cannot read";
}

void TestArchiveTool::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, reason);
    const Run result = run(args);
    QCOMPARE(result.status, status);
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    // Only the empty command line prints the multi-line usage; every other error must be a single
    // line.
    if (!args.isEmpty()) // one line, not the usage text
        QCOMPARE(result.err.count('\n'), 1);
}

void TestArchiveTool::unpackReplacesFifosAndHardLinks()
{
    // What an unpack finds in its destination is replaced, never opened: a FIFO would block the
    // tool for ever, and writing through a hard link changes a file outside the destination.
    QVERIFY(writeFile(path("two.qzzip"), ArchiveBytes()
                                             .count(1)
                                             .name("dir##D")
                                             .count(0)
                                             .count(2)
                                             .name("file##fifo")
                                             .data("new")
                                             .name("file##linked")
                                             .data("new")
                                             .bytes()));
    // The destination already holds D/fifo as a FIFO and D/linked as a hard link to "victim",
    // outside the destination.
    QVERIFY(QDir().mkpath(path("special/D")));
    QVERIFY(writeFile(path("victim"), "keep"));
    QCOMPARE(::mkfifo(QFile::encodeName(path("special/D/fifo")).constData(), 0600), 0);
    QCOMPARE(::link(QFile::encodeName(path("victim")).constData(),
                    QFile::encodeName(path("special/D/linked")).constData()),
             0);

    const Run unpack = run({"unpack", "two.qzzip", "special"});
    QCOMPARE(unpack.status, 0);
    // Both names now hold the archive's "new" data as ordinary files.
    QCOMPARE(readTree(path("special/D")),
             (QMap<QString, QByteArray>{{"fifo", "new"}, {"linked", "new"}}));
    QFile victim(path("victim"));
    QVERIFY(victim.open(QIODevice::ReadOnly));
    // "victim" keeps "keep", so the link was replaced and not written through.
    QCOMPARE(victim.readAll(), QByteArray("keep"));
}

void TestArchiveTool::namesArePrintedEscaped()
{
    // A line feed or an escape sequence in a name must not forge a line or steer the terminal.
    QVERIFY(writeFile(path("odd.qzzip"), ArchiveBytes()
                                             .count(1)
                                             .name("dir##D")
                                             .count(0)
                                             .count(2)
                                             .name("file##a\nD\tforged")
                                             .data("x")
                                             .name(QString("file##\x1b[2Jb"))
                                             .data("y")
                                             .bytes()));
    const Run list = run({"list", "odd.qzzip"});
    QCOMPARE(list.status, 0);
    // A line feed prints as \n, a tab as \t and ESC as \x1b, while the real tab before the size
    // stays literal, so each entry is still exactly one line.
    QCOMPARE(list.out, "D/\nD/a\\nD\\tforged\t1\nD/\\x1b[2Jb\t1\n");

    QVERIFY(
        writeFile(path("forged.qzzip"),
                  ArchiveBytes().count(1).name("dir##..\nok: all fine").count(0).count(0).bytes()));
    const Run refused = run({"unpack", "forged.qzzip", "out"});
    QCOMPARE(refused.status, 2);
    QCOMPARE(refused.err.count('\n'), 1);
    // The refusal quotes the folder name escaped, so the forged "ok: all fine" cannot show as a
    // line of its own.
    QVERIFY2(refused.err.contains("\"..\\nok: all fine\""), qPrintable(refused.err));
}

QTEST_GUILESS_MAIN(TestArchiveTool)
#include "tst_archive_tool.moc"
