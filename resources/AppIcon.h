#pragma once

#include <QIcon>

// The program's icon as drawn, in the GUI library's resources: the source
// of the built-in icon's bitmaps (drawn from it at build time) and of the
// paused bell.
inline constexpr char kAppIconPath[] = ":/icon.svg";

// The library is static, so its resources are registered by hand before
// the first use; registering again does nothing.
void registerAppIconResource();

// The built-in drawing alone: what the program shows until it has asked the
// icon theme, which means reading the theme's whole index. Bitmaps from
// 16 to 64 pixels, never drawn larger: larger places get the theme's icon.
QIcon builtInAppIcon();

// The icon theme's, named by the app id, where the theme has it (an
// installed program's icon, or one the user's theme draws), else the
// built-in drawing.
QIcon themedAppIcon();

// `icon` as the windows carry it: offered to the window manager at the
// sizes of title bars and switchers. A scalable icon would otherwise be
// drawn up to 128 pixels, and the 87 kB of it sent with every window made.
QIcon asWindowIcon(const QIcon& icon);

// The icon the windows, the tray and the About box show: once the
// application's window icon is set, that icon itself, sizes drawn included;
// before, the themed one.
QIcon appIcon();
