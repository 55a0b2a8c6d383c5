#pragma once

#include <QTest>

#include <functional>

// Runs events until the condition holds; false when ms passed first.
inline bool waitFor(const std::function<bool()> &condition, int ms = 5000)
{
    return QTest::qWaitFor(condition, ms);
}
