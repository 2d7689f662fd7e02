// Where Qt takes its fonts from fontconfig. Qt's own first use of fontconfig
// then finds the configuration loaded: fontconfig loads it once for all
// threads, and a thread that asks while another loads gets the same result.
// Qt's font list is shared by all threads and guarded by Qt; the window's
// first text waits for it if it is still being read.

#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp(bool needed) : m_needed(needed) {
    if (needed) {
        m_worker = std::thread([] { FcInit(); });
    }
}

FontWarmUp::~FontWarmUp() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

FontListWarmUp::FontListWarmUp(FontWarmUp& configuration)
    : m_worker(configuration.m_needed
                   ? std::thread([first = std::move(configuration.m_worker)]() mutable {
                         first.join();
                         QFontDatabase::families();
                     })
                   : std::thread()) {}

FontListWarmUp::~FontListWarmUp() {
    if (m_worker.joinable()) {
        m_worker.join();
    }
}
