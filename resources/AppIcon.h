#pragma once

// The program's icon, from the GUI library's resources: the tray, the
// windows and the About box show it.
inline constexpr char kAppIconPath[] = ":/icon.svg";

// The library is static, so its resources are registered by hand before
// the first use; registering again does nothing.
void registerAppIconResource();
