#pragma once

// The small interfaces through which the program reaches the outside world,
// bundled for the window that wires them. The real program plugs in
// Qt/SDL adapters; the scenario runner and the tests plug in deterministic
// ones.

#include "core/ShellPorts.h"
#include "core/SoundPorts.h"
#include "core/StorePorts.h"
#include "core/TimePorts.h"

// Everything the main window needs from outside, in one bundle.
struct Outside {
    WallClock& clock;
    SecondTimer& timer;
    EventQueue& events;
    SoundSystem& sound;
    SettingsBackend& settings;
    AutostartEntry& autostart;
    ProcessEnvironment& process;
    ErrorBox& errorBox;
    FileDialog& fileDialog;
    ActiveApplication& activeApp;
    TrayIcon& tray;
    Application& app;
    PreferencesPrompt& preferences;
};
