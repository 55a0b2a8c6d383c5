/*
 * Tests the pieces of the controller double against the panel's protocol. They cover the frame
 * check on lines the panel writes, the status lines the double sends back, and the pseudo-terminal
 * that carries both. The frame and status tests are pure functions checked against rows and
 * against ControllerProtocol's own frame() and parseStatusLine(). The terminal tests open the
 * panel's end of a real pseudo-terminal and write or read raw bytes through it.
 */
#include "controllerlines.h"
#include "controllerprotocol.h"
#include "controllerpty.h"

#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace ControllerDouble;
using Registers = QMap<int, QByteArray>;

class TestControllerDouble : public QObject
{
    Q_OBJECT
private slots:
    void checksWrittenLines_data();
    void checksWrittenLines();
    void acceptsWhatThePanelFrames();
    void formatsStatusLines_data();
    void formatsStatusLines();
    void errorCodeLastKeepsFieldsDecoded();
    void splitsWhatThePanelWritesIntoLines();
    void keepsOrderOfWritesTheTerminalCannotTake();
};

void TestControllerDouble::checksWrittenLines_data()
{
    // Each row gives a written line without its newline, whether checkFrame accepts it, and the
    // body it must report whether or not the sum matches.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("register write")
        << QByteArray("$100=1800*33") << true << QByteArray("$100=1800");
    QTest::newRow("machine command") << QByteArray("M190*117") << true << QByteArray("M190");
    QTest::newRow("wrong sum") << QByteArray("$100=1800*34") << false << QByteArray("$100=1800");
    QTest::newRow("no sum") << QByteArray("$100=1800") << false << QByteArray("$100=1800");
    QTest::newRow("sum not a number")
        << QByteArray("$100=1800*x") << false << QByteArray("$100=1800");
    QTest::newRow("empty sum") << QByteArray("M190*") << false << QByteArray("M190");
    QTest::newRow("empty body") << QByteArray("*0") << false << QByteArray();
    // Only the star closest to the end starts the sum, so "M*1*86" yields the body "M*1" with sum
    // 86.
    QTest::newRow("last star separates") << QByteArray("M*1*86") << true << QByteArray("M*1");
    // Bytes above 127 count as unsigned, whatever the signedness of char on the machine.
    QTest::newRow("Latin-1 byte") << QByteArray("$1=\xb0*152") << true << QByteArray("$1=\xb0");
}

void TestControllerDouble::checksWrittenLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, body);
    // Starting from a non-empty value shows that checkFrame overwrites the body in every row,
    // including rejected and empty ones.
    QByteArray seen("unchanged");
    QCOMPARE(checkFrame(line, &seen), accepted);
    QCOMPARE(seen, body);
}

void TestControllerDouble::acceptsWhatThePanelFrames()
{
    // The controller's check is written apart from the panel's framing: the two must agree.
    const QStringList bodies = {"$100=1800", "$102=15", "M200",
                                "$106=-2.5", "$122=0",  QString::fromLatin1("$1=\xff\x80")};
    for (const QString &body : bodies) {
        // frame() returns a whole line ending in a newline, while checkFrame takes a line without
        // it, so the newline is checked and then chopped.
        QByteArray line = ControllerProtocol::frame(body).toLatin1();
        QVERIFY(line.endsWith('\n'));
        line.chop(1);
        QByteArray seen;
        QVERIFY2(checkFrame(line, &seen), line.constData());
        QCOMPARE(seen, body.toLatin1());
    }
}

void TestControllerDouble::formatsStatusLines_data()
{
    QTest::addColumn<Registers>("registers");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QByteArray>("line");
    // Each filler field is "$140=0" preceded by the "##" separator, so a repeat of 11 adds eleven
    // fields.
    const QByteArray pad = "##$140=0";
    // Registers come out in ascending number (99 before 103), and 2 real fields plus 11 fillers
    // make the 13 asked for.
    QTest::newRow("filled up") << Registers{{103, "12"}, {99, "1795"}} << 13
                               << "$99=1795##$103=12" + pad.repeated(11) + '\n';
    QTest::newRow("error code last, after the filling")
        << Registers{{130, "3"}, {110, "2"}} << 13 << "$110=2" + pad.repeated(11) + "##$130=3\n";
    QTest::newRow("nothing but filling") << Registers{} << 12 << "$140=0" + pad.repeated(11) + '\n';
    Registers many;
    for (int reg = 1; reg <= 14; ++reg)
        many.insert(reg, "0");
    // With 14 registers and 13 fields, no filler is added and all 14 are kept rather than cut to
    // the field count.
    QTest::newRow("more registers than fields: none dropped")
        << many << 13
        << QByteArray("$1=0##$2=0##$3=0##$4=0##$5=0##$6=0##$7=0##$8=0##$9=0##$10=0##"
                      "$11=0##$12=0##$13=0##$14=0\n");
}

void TestControllerDouble::formatsStatusLines()
{
    QFETCH(Registers, registers);
    QFETCH(int, fields);
    QFETCH(QByteArray, line);
    QCOMPARE(statusLine(registers, fields), line);
}

void TestControllerDouble::errorCodeLastKeepsFieldsDecoded()
{
    // A zero error code ends the panel's decoding of a line: every other register must come
    // before it, whatever its number.
    using namespace ControllerProtocol;
    // statusLine is called here without a field count, so the default count applies.
    const QString line = QString::fromLatin1(statusLine(
        {{ErrorCode, "0"}, {ActTemperature, "1795"}, {ProductionCounter, "4"}, {Sleep, "1"}}));
    QVERIFY(line.endsWith(QLatin1Char('\n')));
    QVector<StatusField> fields;
    // parseStatusLine expects the line without its newline.
    QVERIFY(parseStatusLine(line.chopped(1), &fields));
    QMap<int, qint64> decoded;
    for (const StatusField &f : qAsConst(fields))
        decoded.insert(f.reg, f.value);
    QCOMPARE(decoded.value(ActTemperature, -1), 1795);
    QCOMPARE(decoded.value(ProductionCounter, -1), 4);
    QCOMPARE(decoded.value(Sleep, -1), 1);
}

namespace {
// The panel's end of the terminal, opened as the link opens its port.
int openPanelEnd(const QString &path)
{
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal, and
    // O_NONBLOCK makes an empty read return at once instead of blocking the event loop.
    return ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
}

void writeAll(int fd, const QByteArray &bytes)
{
    // A short write would split a line in a way the test did not intend, so the whole buffer must
    // go in one call.
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
}
} // namespace

void TestControllerDouble::splitsWhatThePanelWritesIntoLines()
{
    ControllerPty pty;
    QVERIFY(!pty.open().isEmpty());
    const int panel = openPanelEnd(pty.path());
    QVERIFY(panel >= 0);
    QList<QByteArray> lines;
    // Lines arrive through the signal only while the event loop runs, which QTRY_COMPARE below
    // provides.
    connect(&pty, &ControllerPty::lineReceived, this, [&](const QByteArray &l) { lines << l; });

    // A line in two writes, two lines in one, an empty line: each comes out whole, in order.
    writeAll(panel, "$100=18");
    writeAll(panel, "00*33\n$?\n");
    writeAll(panel, "\nM190*117\n");
    // Lines come out without their newline, and a bare newline yields an empty line of its own.
    QTRY_COMPARE(lines, QList<QByteArray>({"$100=1800*33", "$?", "", "M190*117"}));
    ::close(panel);
}

void TestControllerDouble::keepsOrderOfWritesTheTerminalCannotTake()
{
    ControllerPty pty;
    QVERIFY(!pty.open().isEmpty());
    const int panel = openPanelEnd(pty.path());
    QVERIFY(panel >= 0);

    // Far more than a terminal holds, written while the panel reads nothing: the rest waits.
    QByteArray sent;
    // Counter values grow, so every line differs and any lost, repeated or reordered chunk breaks
    // the final comparison.
    for (int i = 0; sent.size() < 512 * 1024; ++i)
        sent += statusLine({{ControllerProtocol::ProductionCounter, QByteArray::number(i)}});
    // Writing in two calls checks that the second call queues behind what the first left pending
    // instead of jumping ahead.
    pty.write(sent.left(sent.size() / 2));
    pty.write(sent.mid(sent.size() / 2));
    // The terminal's buffer is already full while the panel end reads nothing, so part of the data
    // must be held by the double.
    QVERIFY(pty.pending() > 0);

    QByteArray received;
    const bool all = QTest::qWaitFor(
        [&] {
            char buffer[4096];
            ssize_t n;
            // The panel end is non-blocking, so this drains whatever is readable and stops at
            // EAGAIN; qWaitFor then spins the event loop so the double can push more.
            while ((n = ::read(panel, buffer, sizeof buffer)) > 0)
                received.append(buffer, int(n));
            return received.size() >= sent.size();
        },
        20000);
    QVERIFY2(all,
             qPrintable(QStringLiteral("%1 of %2 bytes").arg(received.size()).arg(sent.size())));
    // Size alone is not enough: the bytes must match in the same order.
    QVERIFY(received == sent);
    QCOMPARE(pty.pending(), 0);
    ::close(panel);
}

QTEST_GUILESS_MAIN(TestControllerDouble)
#include "tst_controllerdouble.moc"
