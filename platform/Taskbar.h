#pragma once

class QWidget;

// Keeps a top-level window off the taskbar and the pager; it keeps its title
// bar, its close button and its stacking flags. Call before the first show.
// One implementation per platform, chosen in CMake.
void keepOffTaskbar(QWidget* window);
