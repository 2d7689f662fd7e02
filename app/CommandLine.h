#pragma once

// The command line, in two steps around the connection to the display:
// --help and --version are answered before it, so that they work anywhere
// and touch nothing; the rest is judged after it, once Qt has taken out the
// options that are its own (-platform, -display, -session and the like).

#include <QStringList>
#include <memory>
#include <optional>

class QApplication;
class Translations;

// Exit status for a command line the program does not understand.
inline constexpr int kUsageError = 2;
// Exit status when there is no display to show the clock on.
inline constexpr int kNoDisplay = 1;

// Before any application object: the exit status when the command line asks
// for help or the version, which are then printed.
std::optional<int> answerWithoutDisplay(int argc, char* argv[]);

// The application object. Without a display it prints one line saying so
// and ends the process with kNoDisplay, where Qt itself would abort.
std::unique_ptr<QApplication> connectToDisplay(int& argc, char* argv[]);

// The program's texts in the language asked for with --language, else in
// the desktop's; a language asked for that is not shipped is reported, and
// English spoken. Needs the application object.
void installTranslations(Translations& translations, const QStringList& arguments);

// After connecting: the exit status when arguments are left that the
// program does not take, which are then reported.
std::optional<int> rejectUnknownArguments(const QStringList& arguments);
