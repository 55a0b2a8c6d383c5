#pragma once

#include <QString>

// What the panel tells the operator about its own storage. The texts live here, in one file
// that the translation tools read, so that every language has them.
namespace OperatorNotices {

enum Notice
{
    DamagedSettings,  // the settings file was damaged; what could be read was kept
    StorageUnwritable // nothing can be saved (storage full or read-only)
};

QString title(Notice notice);
QString text(Notice notice);

// Opens the information box through the message parameters.
void show(Notice notice);

} // namespace OperatorNotices
