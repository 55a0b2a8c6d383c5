#include "controllerprotocol.h"
#include "sendqueue.h"

#include <QtTest>

namespace {
QString body(const QString &framed)
{
    return framed.left(framed.lastIndexOf(QLatin1Char('*')));
}

QStringList framed(const QStringList &bodies)
{
    QStringList lines;
    for (const QString &b : bodies)
        lines << ControllerProtocol::frame(b);
    return lines;
}

// n lines alternating the two bodies, starting with the first.
QStringList alternating(int n, const QString &a, const QString &b)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << (i % 2 ? b : a);
    return out;
}

QString join(const QStringList &bodies)
{
    return bodies.join(QLatin1Char(' '));
}

// What goes on the wire: the body of each line sent or resent, "(gave up)" when the queue stops
// resending and "(drained)" when it is empty again.
QString record(const SendQueue::Tick &tick)
{
    switch (tick.step) {
    case SendQueue::Step::Send:
    case SendQueue::Step::Resend:
        return body(tick.line);
    case SendQueue::Step::GaveUp:
        return QStringLiteral("(gave up)");
    case SendQueue::Step::Drained:
        return QStringLiteral("(drained)");
    }
    return QString();
}

QStringList repeated(int n, const QString &text)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}
} // namespace

// The queue played through sequences of events; each row is what the panel does and what the
// controller answers, and the expected wire order. The events:
//   "push B1 B2 .."   queue the framed bodies (one batch)
//   "first B1 .."     lines that go before the next waiting one
//   "tick [n]"        the send timer fires (n times)
//   "ack [n]"         a chunk with n acknowledgements arrives
//   "status"          a status line arrives
//   "resume"          the controller answers again after the queue gave up
//   "pass n"          n times: tick, then the controller acknowledges
//   "drain"           the controller acknowledges everything until the queue drains
class TestSendQueue : public QObject
{
    Q_OBJECT
private slots:
    void wireOrder_data();
    void wireOrder();
};

void TestSendQueue::wireOrder_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("wire");
    const QString drained = QStringLiteral("(drained)");

    QTest::newRow("a batch goes in order, one line per acknowledgement")
        << QStringList{"push $100=1800 $102=15 M190", "drain"}
        << "$100=1800 $102=15 M190 (drained)";
    QTest::newRow("an unacknowledged line is resent on every tick, and nothing after it")
        << QStringList{"push $100=1800 M190", "tick 3", "ack 3", "tick", "ack", "tick"}
        << "$100=1800 $100=1800 $100=1800 M190 (drained)";
    QTest::newRow("a new value of a waiting setting takes its place")
        << QStringList{"push $100=1800 $102=15", "push $100=1900", "drain"}
        << "$100=1900 $102=15 (drained)";
    QTest::newRow("no setting moves across an action")
        << QStringList{"push $100=1800 M190", "push $100=1900", "drain"}
        << "$100=1800 M190 $100=1900 (drained)";
    QTest::newRow("actions are never merged")
        << QStringList{"push M190", "push M200", "push M190", "push $109=1", "push $109=1", "drain"}
        << "M190 M200 M190 $109=1 $109=1 (drained)";
    QTest::newRow("the line on the wire is not replaced")
        << QStringList{"push $100=1800", "tick", "push $100=1900", "drain"}
        << "$100=1800 $100=1900 (drained)";
    QTest::newRow("a late answer to a resent copy does not pass for the next line")
        << QStringList{"push $100=1800 M190", "tick 2", "ack", "tick", "ack", "tick", "ack", "tick"}
        << "$100=1800 $100=1800 M190 M190 (drained)";
    QTest::newRow("a status line settles the answers owed to earlier copies")
        << QStringList{"push $100=1800 M190", "tick 2", "ack", "tick", "status", "ack", "tick"}
        << "$100=1800 $100=1800 M190 (drained)";
    QTest::newRow("surplus answers in one chunk pay for no later line")
        << QStringList{"push $100=1800 M190", "tick", "ack 2", "tick 2", "ack", "tick"}
        << "$100=1800 M190 M190 (drained)";
    QTest::newRow("an empty batch drains at once") << QStringList{"push", "tick"} << drained;
    QTest::newRow("lines to go first go before the next waiting one, after the one on the wire")
        << QStringList{"push $102=15 M190", "tick", "first $100=1800 $102=20", "drain"}
        << "$102=15 $100=1800 $102=20 M190 (drained)";

    // The controller stops answering: the queue gives up after its resends and the line stays
    // current until the controller answers again.
    QTest::newRow("resends end; the line goes again once the controller answers")
        << QStringList{"push $100=1800 M190",
                       QStringLiteral("tick %1").arg(SendQueue::kMaxResends + 2),
                       "status",
                       "resume",
                       "tick",
                       "ack",
                       "tick",
                       "ack",
                       "tick"}
        << join(repeated(SendQueue::kMaxResends + 1, "$100=1800") +
                QStringList{"(gave up)", "$100=1800", "M190", "(drained)"});

    // The bounds of the slots. Alternating writes and actions cannot coalesce.
    {
        const QStringList lines = alternating(220, "$100=1800", "M190");
        QTest::newRow("full: the oldest lines that are no newest value go")
            << QStringList{"push " + join(lines), "drain"}
            << join(lines.mid(20) + QStringList{drained});
    }
    {
        const QStringList actions = repeated(199, "M190");
        QTest::newRow("full: the newest value of a register stays however old")
            << QStringList{"push $100=1800 " + join(actions), "push $102=15 $106=5", "drain"}
            << join(QStringList{"$100=1800"} + actions.mid(2) +
                    QStringList{"$102=15", "$106=5", drained});
    }
    {
        const QStringList actions = alternating(200, "M200", "M190");
        QTest::newRow("full: lines already sent make room and nothing waiting is lost")
            << QStringList{"push " + join(actions), "pass 180", "push $109=1", "drain"}
            << join(actions + QStringList{"$109=1", drained});
    }
}

void TestSendQueue::wireOrder()
{
    QFETCH(QStringList, events);
    QFETCH(QString, wire);
    SendQueue queue;
    QStringList sent;
    const auto tick = [&] {
        sent << record(queue.tick());
    };
    for (const QString &event : events) {
        QStringList words = event.split(QLatin1Char(' '));
        words.removeAll(QString());
        const QString verb = words.takeFirst();
        const int n = words.isEmpty() ? 1 : words.first().toInt();
        if (verb == QLatin1String("push")) {
            queue.push(framed(words));
        } else if (verb == QLatin1String("first")) {
            queue.sendFirst(framed(words));
        } else if (verb == QLatin1String("tick")) {
            for (int i = 0; i < n; ++i)
                tick();
        } else if (verb == QLatin1String("ack")) {
            queue.acknowledge(n);
        } else if (verb == QLatin1String("status")) {
            queue.answeredAll();
        } else if (verb == QLatin1String("resume")) {
            queue.resume();
        } else if (verb == QLatin1String("pass")) {
            for (int i = 0; i < n; ++i) {
                tick();
                queue.acknowledge(1);
            }
        } else if (verb == QLatin1String("drain")) {
            while (sent.isEmpty() || sent.last() != QLatin1String("(drained)")) {
                if (queue.awaitingAck())
                    queue.acknowledge(1);
                tick();
            }
        } else {
            QFAIL(qPrintable("unknown event " + event));
        }
        QVERIFY2(queue.size() <= SendQueue::kSlots, qPrintable(event));
    }
    QCOMPARE(join(sent), wire);
}

QTEST_GUILESS_MAIN(TestSendQueue)
#include "tst_sendqueue.moc"
