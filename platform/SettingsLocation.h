#pragma once

#include <QString>

// The settings file, where Qt keeps organisation "Korvanel"'s
// "TessalyClock" settings in an INI file (Korvanel/TessalyClock.conf in the
// user's XDG config folder); empty where its native store is no such file
// (the registry, a property list).
QString settingsFilePath();
