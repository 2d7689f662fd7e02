#pragma once

#include <thread>

// The fonts, read on a worker thread while the program connects to the
// display and builds its window. The first text the window lays out would
// otherwise wait, on the thread about to show the window, for fontconfig's
// configuration (dozens of XML files: about as long as the whole connection
// to the display) and then for Qt's list of every font installed.
// One implementation per platform, chosen in CMake.

// The configuration. Make it first thing; it waits for the worker when it
// goes. Not `needed` for a start that will lay out no text (a clock starting
// in the tray): that keeps the memory it would take.
class FontWarmUp {
public:
    explicit FontWarmUp(bool needed);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    friend class FontListWarmUp;
    bool m_needed;
    std::thread m_worker;
};

// Qt's list of the fonts, on the same worker once the configuration is in.
// Make it once the application object exists, and after it: it waits for the
// worker when it goes, before the application object does.
class FontListWarmUp {
public:
    explicit FontListWarmUp(FontWarmUp& configuration);
    ~FontListWarmUp();
    FontListWarmUp(const FontListWarmUp&) = delete;
    FontListWarmUp& operator=(const FontListWarmUp&) = delete;

private:
    std::thread m_worker;
};
