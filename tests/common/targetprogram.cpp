/*
 * Starts the build's programs, either directly or under the configured emulator, and polls their
 * output for expected text.
 */
#include "targetprogram.h"

#include <QTest>

void startTargetProgram(QProcess &process, const QString &program, const QStringList &arguments)
{
#ifdef TAVRIO_TARGET_EMULATOR
    // The emulator receives the program path first, followed by the program's own arguments.
    process.start(QStringLiteral(TAVRIO_TARGET_EMULATOR), QStringList{program} + arguments);
#else
    process.start(program, arguments);
#endif
}

bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int ms)
{
    return QTest::qWaitFor(
        [&] {
            seen += process.readAllStandardOutput();
            // seen accumulates across polls, so text split over two reads still matches.
            return seen.contains(text);
        },
        ms);
}

QByteArray startSimulator(QProcess &sim, const QString &program, QByteArray &seen,
                          const QStringList &arguments)
{
    startTargetProgram(sim, program, arguments);
    if (!sim.waitForStarted() || !waitForOutput(sim, seen, "\n", 5000))
        return QByteArray();
    // For output "/dev/pts/3\nrx ..." this returns "/dev/pts/3"; on failure it returns an empty
    // array.
    return seen.left(seen.indexOf('\n'));
}
