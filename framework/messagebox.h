#pragma once

#include <QString>

// The screens' message boxes as modules raise them, through the one box service
// (MessageBoxes): the message alone, one confirm button, or a question whose confirmation sends
// a command string to a module.
namespace MessageBox {

// A box with one OK button that runs nothing. A null title leaves the one in force (the screens
// clear it when a box closes).
void showInfo(const QString &info, const QString &title = QString());

// A box asking yes or no: yes sends cmd to the module cmdTo.
void askQuestion(const QString &info, const QString &cmd, const QString &cmdTo,
                 const QString &title = QString());

} // namespace MessageBox
