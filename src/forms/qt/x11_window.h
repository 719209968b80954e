#pragma once

// What only an X11 window manager knows or keeps: the frame it draws around a
// window, and the taskbar. Elsewhere (Wayland, Windows, macOS, offscreen)
// there is no frame to ask for and these do nothing.

#include <QMargins>
#include <QWidget>
#include <functional>
#include <optional>

namespace forms::x11 {

#ifdef VORNA_X11

// Asks the window manager for the frame it will put around the window, before
// the window is first mapped; the answer comes to followFrameExtents. False
// where the manager does not say it answers such requests.
bool requestFrameExtents(QWidget& window);

// Calls changed with the frame each time the window manager sets it anew, in
// logical pixels (fractions of one under a scale factor), for as long as the
// window lives.
void followFrameExtents(QWidget& window, std::function<void(QMarginsF)> changed);

// Keeps the window out of taskbars and pagers. A manager forgets this when the
// window is withdrawn, so it is said again before every map.
void skipTaskbar(QWidget& window);

// The size of the screen in device pixels, where the toolkit's logical size
// of it is rounded under a fractional scale factor; known where the display
// is one screen.
std::optional<QSize> deviceScreenSize();

// Moves the window's client area to this point in device pixels, which a
// logical position under a fractional scale factor cannot always name.
void moveClient(QWidget& window, QPoint device);

#else

inline std::optional<QSize> deviceScreenSize() { return std::nullopt; }
inline void moveClient(QWidget&, QPoint) {}
inline bool requestFrameExtents(QWidget&) { return false; }
inline void followFrameExtents(QWidget&, std::function<void(QMarginsF)>) {}
inline void skipTaskbar(QWidget&) {}

#endif

} // namespace forms::x11
