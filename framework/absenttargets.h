#pragma once

#include <QString>

// The module names some senders address although no module of this panel bears them: the maker's
// other machine kinds share the screens and the parameter module, and their commands stay in the
// shared code. A command to such a name is dropped; the dispatcher logs each name once so that a
// dropped command is never silent and never floods the log.
namespace AbsentTargets {

// Why a known name has no module on this panel; a null string for a name the table does not know.
QString reason(const QString &name);

// Logs, on its first call for a name, that commands to that name are dropped (a known name with
// its reason, any other as unknown). Returns whether this call logged.
bool noteDropped(const QString &name, const QString &cmd);

// Forgets which names were logged (tests).
void resetNoted();

} // namespace AbsentTargets
