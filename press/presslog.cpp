/*
 * Defines both logging categories; serial debug lines start switched off.
 */
#include "presslog.h"

Q_LOGGING_CATEGORY(lcMotion, "VevOdaraMotion")
Q_LOGGING_CATEGORY(lcSerial, "tavrio.serial", QtInfoMsg)
