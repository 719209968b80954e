#pragma once

// What only the X11 window manager knows, asked before a window is first mapped.

#include <QMargins>
#include <QWidget>

namespace forms::x11 {

// The frame the window manager will put around the window, or no margins
// where there is no X11 window manager that tells.
QMargins frameExtents(QWidget& window);

// Keeps the window out of taskbars and pagers.
void skipTaskbar(QWidget& window);

} // namespace forms::x11
