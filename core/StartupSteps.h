#pragma once

// The steps of the program's start and end that reach the outside world
// only through ports.

#include "core/ShellPorts.h"
#include "core/StorePorts.h"

// Runs the program from the folder that holds its sounds (soundFolder). A
// failed change is not reported: the program then runs where it was started.
void setWorkingDirectory(ProcessEnvironment& process);

// The entry that starts the program at logon: written when missing, never
// rewritten; deleted by Remove.
void writeAutostartIfMissing(AutostartEntry& autostart, const ProcessEnvironment& process);
void deleteAutostart(AutostartEntry& autostart);
