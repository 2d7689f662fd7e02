#pragma once

#include "core/StorePorts.h"

#include <QStringList>

// The platform's autostart entry named "TessalyClock": the XDG autostart file
// TessalyClock.desktop on Linux, the Run key value on Windows.
std::unique_ptr<AutostartEntry> makeAutostartEntry();

#if !defined(Q_OS_WIN)
// The values of a desktop entry's keys. Every string value carries backslash
// escapes; the Exec key's value is in addition an argument list with its own
// quoting, undone after the string escapes. TryExec holds a plain path.
namespace desktop_entry {

// The value, as it is written in the file, of a string key that holds
// exactly `text` (the TryExec key's path, say).
QString stringValue(const QString& text);

// `text` of a string value as it is written in the file, its escapes undone;
// a backslash before any other character is kept with it.
QString readStringValue(const QString& valueAsWrittenInFile);

// The Exec value, as it is written in the file, that runs exactly `path`
// with no arguments, whatever blanks, quotes, `$`, backquotes, backslashes or
// `%` the path holds.
QString quoteExecArgument(const QString& path);

// The command line of an Exec value as it is written in the file: the
// program and its arguments, with every escape undone and `%%` read as `%`.
// Other field codes are kept as they are. Empty when a quote is not closed.
QStringList parseExec(const QString& execValueAsWrittenInFile);

} // namespace desktop_entry
#endif
