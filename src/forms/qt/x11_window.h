#pragma once

// What only an X11 window manager knows or keeps: the frame it draws around a
// window, and the taskbar. Elsewhere (Wayland, Windows, macOS, offscreen)
// there is no frame to ask for and these do nothing.

#include <QMargins>
#include <QWidget>
#include <functional>

namespace forms::x11 {

#ifdef VORNA_X11

// The frame the window manager will put around the window, in logical pixels
// (fractions of one under a scale factor), asked before it is first mapped;
// no margins where no manager answers in time.
QMarginsF frameExtents(QWidget& window);

// Calls changed with the frame each time the window manager sets it anew,
// for as long as the window lives.
void followFrameExtents(QWidget& window, std::function<void(QMarginsF)> changed);

// Keeps the window out of taskbars and pagers. A manager forgets this when the
// window is withdrawn, so it is said again before every map.
void skipTaskbar(QWidget& window);

#else

inline QMarginsF frameExtents(QWidget&) { return {}; }
inline void followFrameExtents(QWidget&, std::function<void(QMarginsF)>) {}
inline void skipTaskbar(QWidget&) {}

#endif

} // namespace forms::x11
