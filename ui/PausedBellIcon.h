#pragma once

// The tray icon while the bells are paused: the program's own bell, drawn
// from the same SVG in its own colours, with a pause mark in its lower right
// corner that reads on light and dark panels alike.
// Drawn afresh at whatever size a tray asks for, as the SVG is.

#include <QIcon>
#include <QImage>
#include <QSize>

QIcon pausedBellIcon();

// One size of it: the bell in the middle square, transparent around it.
QImage pausedBellImage(const QSize& size);

// Where the pause mark sits in an image of `size`: its bounding square.
// Everything outside it is the bell as the normal icon draws it.
QRect pauseMarkRect(const QSize& size);
