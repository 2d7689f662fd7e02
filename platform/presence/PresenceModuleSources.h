#pragma once

// The presence module's sources, one file each; the module's factory hands
// them out by name (PresenceModule.h).

#include "core/PresencePorts.h"

namespace presence {

// PulseAudio, or PipeWire's PulseAudio service: another application records
// from a capture source that is not a monitor.
PresenceSource* makePulseCall();
// X11: the active window is full-screen, and not one of the program's own.
PresenceSource* makeX11FullScreen();
// X11's screen saver extension: the time since the last keyboard or mouse
// input.
PresenceSource* makeX11Idle();
// GNOME: org.gnome.desktop.notifications show-banners off, read through
// GSettings where that schema is installed.
PresenceSource* makeGnomeBanners();

} // namespace presence
