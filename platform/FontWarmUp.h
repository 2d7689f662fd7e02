#pragma once

#include <thread>

// Reads the system's font configuration on a worker thread while the
// program connects to the display and builds its window. The first text the
// window lays out would otherwise wait for it (fontconfig parses dozens of
// XML files: about as long as the whole connection to the display) on the
// thread that is about to show the window. Make it first thing; it waits for
// the worker when it goes.
// One implementation per platform, chosen in CMake.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_worker;
};
