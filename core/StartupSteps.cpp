/*
 * Start and end steps that go through the process and autostart ports: the working directory, and
 * writing or deleting the logon entry.
 */
#include "core/StartupSteps.h"

#include "core/WorkingDirectory.h"

void setWorkingDirectory(ProcessEnvironment& process) {
    process.setCurrentDirectory(
        soundFolder(process.executablePath(),
                    [&process](const QString& file) { return process.isFile(file); }));
}

// Checking first keeps an existing entry as it is, even one naming another path.
void writeAutostartIfMissing(AutostartEntry& autostart, const ProcessEnvironment& process) {
    if (!autostart.exists()) {
        autostart.write(process.executablePath());
    }
}

void deleteAutostart(AutostartEntry& autostart) {
    if (autostart.exists()) {
        autostart.remove();
    }
}
