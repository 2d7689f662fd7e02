// Where Qt takes its fonts from fontconfig. Its own first use of fontconfig
// then finds the configuration loaded; fontconfig loads it once for all
// threads, and a thread that asks while another loads gets the same result.

#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : m_worker([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    m_worker.join();
}
