#pragma once

// Which protocol carries the program's tray icon. Status-notifier hosts
// (KDE Plasma, the GNOME shell's app-indicator extension, waybar, xfce4-panel
// with a session bus) draw the icon themselves and send one "activate" for a
// click; XEmbed trays (trayer, lxpanel, Windows' notification area) pass the
// mouse on as it is, double clicks included.
bool trayHostedByStatusNotifier();
