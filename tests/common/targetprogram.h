#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts one of the build's own programs (the panel, the simulator, a test's own executable). In
// a cross build this machine cannot run them itself: they start under the emulator the build was
// configured with, which passes signals on to the program.
void startTargetProgram(QProcess &process, const QString &program,
                        const QStringList &arguments = QStringList());

// Waits up to ms for text in a program's standard output; seen keeps everything read so far.
bool waitForOutput(QProcess &process, QByteArray &seen, const QByteArray &text, int ms);

// Starts the controller simulator (program: its path) and waits for the first line it prints: the
// pseudo-terminal the panel is to open. Returns that device, or nothing when the simulator did not
// start or name it in time; seen keeps all it printed.
QByteArray startSimulator(QProcess &sim, const QString &program, QByteArray &seen,
                          const QStringList &arguments = QStringList{
                              QStringLiteral("--log-polls")});
