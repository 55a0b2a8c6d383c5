#include "targetprogram.h"

void startTargetProgram(QProcess &process, const QString &program, const QStringList &arguments)
{
#ifdef TAVRIO_TARGET_EMULATOR
    process.start(QStringLiteral(TAVRIO_TARGET_EMULATOR), QStringList{program} + arguments);
#else
    process.start(program, arguments);
#endif
}
