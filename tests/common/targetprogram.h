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
