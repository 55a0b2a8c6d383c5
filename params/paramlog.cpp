/*
 * Defines the logging category that paramlog.h declares, named "param_mge".
 */
#include "paramlog.h"

Q_LOGGING_CATEGORY(lcParamMge, "param_mge")
