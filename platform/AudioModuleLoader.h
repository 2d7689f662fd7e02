#pragma once

#include "platform/AudioModule.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

// The sound output's module (platform/AudioModule.h) as the audio thread
// holds it, and the outputs open on it. Only the audio thread touches it.
// The module is loaded at the first start: a clock that never sounds never
// loads SDL. Once loaded it stays, also while the audio is stopped: the sound
// server's client library SDL pulls in cannot be unloaded (it is marked so),
// and SDL 2.26 takes a thread-local key at each load that it never gives
// back.
class AudioModuleLoader {
public:
    // `folders`: where the module is looked for, in order.
    explicit AudioModuleLoader(QStringList folders) : m_folders(std::move(folders)) {}

    // Starts the audio unless it runs; false (error() tells why) when there
    // is no sound output.
    bool start();
    void stop();
    bool started() const { return m_started; }
    QString error() const;

    // Valid while started.
    audiomodule::Audio& audio() { return *m_module; }
    // Outputs open now: the audio keeps running while there are any.
    int outputs = 0;

private:
    bool load();

    QStringList m_folders;
    QLibrary m_library;
    std::unique_ptr<audiomodule::Audio> m_module;
    bool m_started = false;
    // A module that cannot be loaded is reported once, not at every bell.
    bool m_toldNotLoaded = false;
};
