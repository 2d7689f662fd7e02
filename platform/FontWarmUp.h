#pragma once

#include <memory>

class QThread;

// Reads the desktop's font list on a worker thread while the program builds
// its window. The first text the window lays out would otherwise wait for
// the whole list (hundreds of fonts) and the first font's files, on the
// thread that is about to show the window. Start it once the application
// object exists; it waits for the worker when it goes.
// One implementation per platform, chosen in CMake: only where Qt's fonts
// may be used from more than one thread.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::unique_ptr<QThread> m_worker;
};
