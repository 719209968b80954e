#pragma once

#include <string>

namespace forms {

// Picks the display the toolkit will use, before the toolkit starts: X11
// where there is one (XWayland included, since only X11 lets a window place
// itself), else Wayland. A QT_QPA_PLATFORM of the user's own always wins.
// Returns why there is no display to use, or nothing.
std::string chooseDisplay();

// Turns the toolkit's fatal errors into one line and exit status 1, and keeps
// its start-up chatter off the terminal.
void reportToolkitFailures();

// From here on the toolkit's messages go to stderr as usual.
void toolkitStarted();

} // namespace forms
