#pragma once

#include <QString>

// Opens the screens' message box from C++. The box reads its texts from the global parameters
// (m_strMessageTitle, m_strMessageInfo, m_strMessageCmd, m_strMessageCmdTo) when qml_test is
// emitted, so the parameters are always written first and the signal last, and every writer does
// it the same way.
namespace MessageBox {

// A box with one OK button that runs nothing. A null title leaves the one in force (the screens
// clear it when a box closes).
void showInfo(const QString &info, const QString &title = QString());

// A box asking yes or no: yes sends cmd to the module cmdTo.
void askQuestion(const QString &info, const QString &cmd, const QString &cmdTo,
                 const QString &title = QString());

} // namespace MessageBox
