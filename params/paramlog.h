#pragma once

#include <QLoggingCategory>

// The parameter module and its helpers log under the category "param_mge".
Q_DECLARE_LOGGING_CATEGORY(lcParamMge)
