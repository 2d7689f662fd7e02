#pragma once

#include "core/StorePorts.h"

// The settings in Qt's native store for organisation "Korvanel", application
// "TessalyClock": the registry on Windows, Korvanel/TessalyClock.conf in the
// user's XDG config folder on Linux.
class QtSettingsBackend : public SettingsBackend {
public:
    std::unique_ptr<SettingsStore> openStore() override;
};
