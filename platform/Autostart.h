#pragma once

#include "core/StorePorts.h"

#include <QStringList>

// The platform's autostart entry named "TessalyClock": the XDG autostart file
// TessalyClock.desktop on Linux, the Run key value on Windows.
std::unique_ptr<AutostartEntry> makeAutostartEntry();

#if !defined(Q_OS_WIN)
// The Exec key of a desktop entry: its value goes through two layers of
// escaping, the argument quoting of the Exec key and then the backslash
// escapes of every string value.
namespace desktop_entry {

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
