#pragma once

#include "core/StorePorts.h"
#include "platform/SettingsLocation.h"

// The settings in Qt's native store for organisation "Korvanel", application
// "TessalyClock": the registry on Windows, Korvanel/TessalyClock.conf in the
// user's XDG config folder on Linux.
class QtSettingsBackend : public SettingsBackend {
public:
    // The largest settings file that is read: the program's own are a few
    // hundred bytes; one of many megabytes holds no settings of ours, and
    // reading it would keep the clock from starting for long.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // `filePath` names the INI file to keep them in; empty, Qt's native store.
    explicit QtSettingsBackend(QString filePath = settingsFilePath())
        : m_filePath(std::move(filePath)) {}
    std::unique_ptr<SettingsStore> openStore() override;

private:
    QString m_filePath;
};
