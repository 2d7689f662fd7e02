#pragma once

// The texts of the errors the program shows, in one place: the adapters
// that raise them and the stand-ins of the tests must word them alike, and
// in the user's language.

#include <QCoreApplication>
#include <QString>

namespace errors {

// A value that did not reach the settings store or the autostart entry.
inline QString failedToSetData(const QString& name) {
    return QCoreApplication::translate("errors", "Failed to set data for '%1'").arg(name);
}

// A stored setting that is not text.
inline QString invalidDataType(const QString& name) {
    return QCoreApplication::translate("errors", "Invalid data type for '%1'").arg(name);
}

// A settings file far larger than any the program writes, left unread.
inline QString tooLargeToRead(const QString& name, int limitKiB) {
    return QCoreApplication::translate("errors",
                                       "'%1' is too large to be read as settings (over %2 KB)")
        .arg(name)
        .arg(limitKiB);
}

// A stored number that is none.
inline QString notAnInteger(const QString& text) {
    return QCoreApplication::translate("errors", "'%1' is not a valid integer value").arg(text);
}

// A player asked to play or stop with no sound open.
inline QString noDeviceOpen() {
    return QCoreApplication::translate("errors", "No MCI device open");
}

} // namespace errors
