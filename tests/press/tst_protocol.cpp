/*
 * Table-driven Qt tests pin down the controller protocol helpers. encodeBatch turns text into
 * framed wire lines, and formatReal prints numbers. takeLastLine pulls the newest complete line
 * out of accumulated input, parseStatusLine splits a status line into register fields, and
 * writtenRegister reads which register a line writes. Each _data slot builds rows that the
 * matching slot fetches with QFETCH and checks with QCOMPARE. Status lines come from
 * ControllerDouble::statusLine, which takes register/value pairs and an optional field count.
 */
#include "controllerlines.h"
#include "controllerprotocol.h"

#include <QtTest>

using namespace ControllerProtocol;
using ControllerDouble::statusLine;

class TestProtocol : public QObject
{
    Q_OBJECT
private slots:
    void encodesBatch_data();
    void encodesBatch();
    void formatsReals_data();
    void formatsReals();
    void takesLastCompleteLine_data();
    void takesLastCompleteLine();
    void parsesStatusLine_data();
    void parsesStatusLine();
    void registerOfALine_data();
    void registerOfALine();
};

void TestProtocol::encodesBatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("wire");
    QTest::newRow("register") << "$100=1800\n" << QStringList{"$100=1800*33\n"};
    QTest::newRow("zero") << "$122=0\n" << QStringList{"$122=0*24\n"};
    QTest::newRow("start") << "M190\n" << QStringList{"M190*117\n"};
    QTest::newRow("stop") << "M200\n" << QStringList{"M200*127\n"};
    // Spaces around the register, '=' and the value are stripped before framing, so the frame
    // suffix depends only on the compact body.
    QTest::newRow("white space removed") << " $102 = 80 \n" << QStringList{"$102=80*34\n"};
    QTest::newRow("blank lines skipped, order kept") << "$100=1800\n \t\n\nM190\n"
                                                     << QStringList{"$100=1800*33\n", "M190*117\n"};
    // A trailing fragment without a line feed yields no wire line, so partial input is never
    // framed.
    QTest::newRow("text after the last line feed is not a line") << "M190" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
    // The expected wire pins which numbers the names map to: DestTime to $102, StartCycle to M190
    // and Sleep to $135.
    QTest::newRow("named registers and commands")
        << batchLine(DestTime, 15) + batchLine(StartCycle) + batchLine(Sleep, 1)
        << QStringList{"$102=15*46\n", "M190*117\n", "$135=1*31\n"};
}

void TestProtocol::encodesBatch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, wire);
    QCOMPARE(encodeBatch(text), wire);
}

void TestProtocol::formatsReals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1800.0 << "1800";
    QTest::newRow("fraction") << 25.5 << "25.5";
    // 180.5 × 10 is exactly 1805.0, so no fraction digits are printed.
    QTest::newRow("tenths of 180.5") << 180.5 * 10 << "1805";
    // 25.3 × 10 is not exactly 253 in binary floating point; the expected "253" requires
    // formatReal to round that error away rather than print a long fraction.
    QTest::newRow("float noise") << 25.3 * 10 << "253";
    QTest::newRow("negative") << -12.0 << "-12";
}

void TestProtocol::formatsReals()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatReal(value), text);
}

void TestProtocol::takesLastCompleteLine_data()
{
    QTest::addColumn<QString>("received");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kept");
    QTest::newRow("no line feed yet") << "$99=1" << false << ""
                                      << "$99=1";
    // The line comes back without its line feed, and the accumulator is left empty.
    QTest::newRow("one line") << "$99=1\n"
                              << true << "$99=1"
                              << "";
    // Only the newest complete line is returned; earlier ones are dropped, not queued.
    QTest::newRow("two lines: the later") << "$99=1\n$99=2\n"
                                          << true << "$99=2"
                                          << "";
    // The start of the next line stays: the rest of it comes with the next read.
    QTest::newRow("partial after the line") << "$99=1\n$99=" << true << "$99=1"
                                            << "$99=";
    // A bare line feed still counts as taken, with empty content, so callers must not read an
    // empty result as nothing taken.
    QTest::newRow("bare line feed") << "\n"
                                    << true << ""
                                    << "";
}

void TestProtocol::takesLastCompleteLine()
{
    QFETCH(QString, received);
    QFETCH(bool, taken);
    QFETCH(QString, line);
    QFETCH(QString, kept);
    // takeLastLine edits its argument in place, so a copy lets the test compare what was kept.
    QString accumulated = received;
    QString got;
    QCOMPARE(takeLastLine(accumulated, &got), taken);
    QCOMPARE(got, line);
    QCOMPARE(accumulated, kept);
}

void TestProtocol::parsesStatusLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("fields"); // "reg=value" in order

    QTest::newRow("13 fields") << statusLine({{99, "1795"}, {103, "12"}}) << true
                               << "99=1795 103=12 140=0 140=0 140=0 140=0 140=0 140=0 140=0 "
                                  "140=0 140=0 140=0 140=0";
    // Only exactly 13 '##'-separated fields are accepted; one fewer or one more rejects the line
    // and leaves parsed empty.
    QTest::newRow("12 fields") << statusLine({{99, "1795"}}, 12) << false << "";
    QTest::newRow("14 fields") << statusLine({{99, "1795"}}, 14) << false << "";
    // When register 130 reads 0 ahead of the temperature, the line is accepted but yields no
    // fields, so the 99 after it is never reported.
    QTest::newRow("error 0 before the temperature ends the line")
        << QByteArray("$130=0##$99=1795##$1=0##$1=0##$1=0##$1=0##$1=0##$1=0##$1=0##$1=0##$1=0##"
                      "$1=0##$1=0")
        << true << "";
    // A nonzero error code is kept, and fields that are not $reg=value still count toward the 13
    // but produce nothing.
    QTest::newRow("error code kept")
        << QByteArray("$130=2##$99=1795##a##b##c##d##e##f##g##h##i##j##k") << true
        << "130=2 99=1795";
    QTest::newRow("fields without $ or = or with two = skipped")
        << QByteArray("99=5##$99##$99=1=2##$120=251##a##b##c##d##e##f##g##h##i") << true
        << "120=251";
    // Register 105 is read as hexadecimal: 0x80A1B2 = 128 × 65536 + 41394 = 8430002, and the next
    // row shows case does not matter.
    QTest::newRow("pressure hexadecimal")
        << QByteArray("$105=80A1B2##a##b##c##d##e##f##g##h##i##j##k##l") << true << "105=8430002";
    QTest::newRow("pressure lower case")
        << QByteArray("$105=80a1b2##a##b##c##d##e##f##g##h##i##j##k##l") << true << "105=8430002";
    QTest::newRow("pressure not a number")
        << QByteArray("$105=ZZ##a##b##c##d##e##f##g##h##i##j##k##l") << true << "105=0";
    // Other registers must be whole decimal numbers; 17.5 becomes 0, not 17.
    QTest::newRow("decimal value not whole")
        << QByteArray("$99=17.5##a##b##c##d##e##f##g##h##i##j##k##l") << true << "99=0";
}

void TestProtocol::parsesStatusLine()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QString, fields);
    QVector<StatusField> parsed;
    // Line feeds are removed first, so the parser sees a body like the one takeLastLine returns.
    QCOMPARE(parseStatusLine(QString::fromLatin1(line).remove('\n'), &parsed), accepted);
    QStringList got;
    for (const StatusField &f : qAsConst(parsed))
        got << QStringLiteral("%1=%2").arg(f.reg).arg(f.value);
    QCOMPARE(got.join(' '), fields);
}

void TestProtocol::registerOfALine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("reg");
    // Both a framed line, with its '*' suffix and line feed, and a bare body yield the register.
    QTest::newRow("framed") << "$100=1800*33\n" << 100;
    QTest::newRow("body") << "$122=0" << 122;
    // Anything that is not '$digits=' gives -1: machine commands, a missing or non-numeric number,
    // or no '$' or '='.
    QTest::newRow("machine command") << "M190*117\n" << -1;
    QTest::newRow("no number") << "$=5*1\n" << -1;
    QTest::newRow("not a number") << "$1a0=5" << -1;
    QTest::newRow("no dollar") << "100=5" << -1;
    QTest::newRow("no equals sign") << "$100" << -1;
}

void TestProtocol::registerOfALine()
{
    QFETCH(QString, line);
    QFETCH(int, reg);
    QCOMPARE(writtenRegister(line), reg);
}

QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
