#pragma once

#include "panelfixture.h"

#include <QtTest>

// Typing and waiting on the panel's pages, as an operator's finger does it.
namespace PageDriver {

// Types on a text keyboard page: digits, letters and "_". Caps is switched on for capitals and
// off again at the end, where a page starts it.
inline bool typeText(PanelFixture &panel, const QString &text)
{
    bool caps = false;
    for (const QChar c : text) {
        if (c.isLetter() && c.isUpper() != caps) {
            if (!panel.click(QStringLiteral("textkey_#caps")))
                return false;
            caps = !caps;
        }
        if (!panel.click(QStringLiteral("textkey_") + c.toLower()))
            return false;
    }
    if (caps)
        return panel.click(QStringLiteral("textkey_#caps"));
    return true;
}

// Taps the keys of a number page ("25" taps 2 then 5).
inline bool typeDigits(PanelFixture &panel, const QString &digits)
{
    for (const QChar c : digits) {
        if (!panel.click(QStringLiteral("key_") + c))
            return false;
    }
    return true;
}

// Waits until the page of that object name is the one shown.
inline bool waitPage(PanelFixture &panel, const QString &objectName, int ms = 5000)
{
    return QTest::qWaitFor([&] { return panel.exists(objectName); }, ms);
}

// Checks the information box shows info, confirms it and waits until it has gone.
inline void closeMessage(PanelFixture &panel, const QString &info)
{
    QTRY_VERIFY(panel.exists(QStringLiteral("showMessageBox")));
    QCOMPARE(panel.para(QStringLiteral("m_strMessageInfo")), info);
    QVERIFY(panel.click(QStringLiteral("boxConfirm")));
    QTRY_VERIFY(!panel.exists(QStringLiteral("showMessageBox")));
}

} // namespace PageDriver
