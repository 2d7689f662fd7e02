#pragma once

// The desktop's notification server on the session bus: the visual bell
// shows its notices there, and its Inhibited property is Do Not Disturb.

namespace notifications {

inline constexpr char kService[] = "org.freedesktop.Notifications";
inline constexpr char kPath[] = "/org/freedesktop/Notifications";
// The server's interface has the service's name.
inline constexpr char kInterface[] = "org.freedesktop.Notifications";

} // namespace notifications
