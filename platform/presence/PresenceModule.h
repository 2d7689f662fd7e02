#pragma once

// The presence sources over libraries the program does not otherwise load
// (the sound server's client, GIO, the X screen saver extension) live in a
// loadable module of their own: each library costs every start its loading
// and every hour its relocated pages, and the clock loads the module only
// when a scheduled bell first comes near. The program and the module share
// this header and the core's PresencePorts.h; the module links Qt Core,
// which the program has loaded already.

#include "core/PresencePorts.h"

#include <QStringList>
#include <memory>

namespace presencemodule {

// The module's sources, by the name its factory takes.
inline constexpr char kCall[] = "call";
inline constexpr char kFullScreen[] = "full-screen";
inline constexpr char kIdle[] = "idle";
inline constexpr char kGnomeBanners[] = "gnome-banners";

// The one symbol the module exports: makes the source named `name`, or null
// for a name it does not know. The caller deletes the source; the module
// stays loaded (the sound server's client library cannot be unloaded).
using Factory = PresenceSource* (*)(const char* name);
inline constexpr char kFactoryName[] = "tessaly_presence_module_create";

} // namespace presencemodule

namespace presence {

class ModuleLoader;

// The module, found in the first of `folders` that holds it and loaded at
// the first ask of any of its sources; shared by them.
std::shared_ptr<ModuleLoader> presenceModule(QStringList folders);
// One of the module's sources. Until it is first asked nothing is loaded;
// when the module cannot be loaded the source reads as not holding and
// says so once.
std::unique_ptr<PresenceSource> moduleSource(std::shared_ptr<ModuleLoader> module,
                                             const char* name);

} // namespace presence
