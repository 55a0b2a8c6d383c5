/*
 * Defines the tavrio logging category that the header declares.
 */
#include "systemlog.h"

Q_LOGGING_CATEGORY(lcTavrio, "tavrio")
