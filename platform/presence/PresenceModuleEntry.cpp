// The presence module's one exported symbol.

#include "platform/presence/PresenceModule.h"
#include "platform/presence/PresenceModuleSources.h"

#include <string_view>

extern "C" __attribute__((visibility("default"))) PresenceSource*
tessaly_presence_module_create(const char* name) {
    // The assertion ties this function's type to presencemodule::Factory, so the pointer the
    // loader resolves by name and casts to that type calls it correctly.
    static_assert(
        std::is_same_v<decltype(&tessaly_presence_module_create), presencemodule::Factory>);
    const std::string_view wanted(name);
    if (wanted == presencemodule::kCall) {
        return presence::makePulseCall();
    }
    if (wanted == presencemodule::kFullScreen) {
        return presence::makeX11FullScreen();
    }
    if (wanted == presencemodule::kIdle) {
        return presence::makeX11Idle();
    }
    if (wanted == presencemodule::kGnomeBanners) {
        return presence::makeGnomeBanners();
    }
    // An unknown name gets null; the loader's ModuleSource warns once and answers as not holding.
    return nullptr;
}
