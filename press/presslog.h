#pragma once

#include <QLoggingCategory>

// The process module and its helpers log under "VevOdaraMotion". The serial link has its own
// category, "tavrio.serial", whose debug lines (the trace of every line written to and read from
// the controller) are off unless a logging rule turns them on: at five status polls a second
// they would fill the log file within hours.
Q_DECLARE_LOGGING_CATEGORY(lcMotion)
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
