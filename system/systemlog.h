#pragma once

#include "printlog.h"

#include <QLoggingCategory>
#include <QString>

// The system-service module and its helpers log under the category "tavrio".
Q_DECLARE_LOGGING_CATEGORY(lcTavrio)

// The helpers of the system-service module log under the module's name, like the module itself.
inline void systemLog(const QString &text)
{
    PrintLog::write(lcTavrio(), PrintLog::Level::V, QStringLiteral("tavrio: ") + text);
}
