#pragma once

#include <QLoggingCategory>

// The system-service module and its helpers log under the module's name, "tavrio".
Q_DECLARE_LOGGING_CATEGORY(lcTavrio)
