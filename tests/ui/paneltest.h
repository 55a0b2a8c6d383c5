#pragma once

#include "panelfixture.h"

#include <QObject>

#include <memory>

// A test program that drives the whole panel. One panel serves all its cases, as one panel
// serves its operator all day; each case starts from a fresh library and the work screen at
// rest. A test adds its own set-up in the hooks; a failed QVERIFY in a hook fails the step
// that ran it.
class PanelTest : public QObject
{
    Q_OBJECT
public:
    enum class EachCase
    {
        Reset,
        KeepState
    };
    explicit PanelTest(EachCase eachCase = EachCase::Reset) : m_eachCase(eachCase) {}

protected:
    // Before the panel starts (environment, folders of the home) and once it shows its work
    // screen.
    virtual void beforeStart() {}
    virtual void started() {}
    // Before each case, after the panel was brought back to rest.
    virtual void beforeCase() {}
    // After the last case, while the panel still runs.
    virtual void finished() {}

    std::unique_ptr<PanelFixture> panel;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

private:
    EachCase m_eachCase;
};
