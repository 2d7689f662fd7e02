#pragma once

#include <QWidget>
#include <memory>

// A window shaped as the main window, kept off the taskbar, not yet shown.
std::unique_ptr<QWidget> windowOffTheTaskbar();
