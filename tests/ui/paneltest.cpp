/*
 * Starts one shared panel for all cases, resetting it before each case when asked.
 */
#include "paneltest.h"

#include <QtTest>

void PanelTest::initTestCase()
{
    panel = std::make_unique<PanelFixture>();
    beforeStart();
    // A failed check in beforeStart leaves the panel unstarted.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(panel->start());
    started();
}

void PanelTest::init()
{
    if (m_eachCase == EachCase::Reset)
        QVERIFY(panel->reset());
    beforeCase();
}

void PanelTest::cleanupTestCase()
{
    if (panel)
        finished();
    panel.reset();
}
