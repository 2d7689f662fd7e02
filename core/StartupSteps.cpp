#include "core/StartupSteps.h"

#include "core/WorkingDirectory.h"

void setWorkingDirectory(ProcessEnvironment& process) {
    process.setCurrentDirectory(programFolder(process.executablePath()));
}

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
