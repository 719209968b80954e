#pragma once

// Inside the Win32 adapter: the keyboard of the program's windows
// (keyboard.cpp).

#include <windows.h>

namespace forms::win32 {

// Before the message is dispatched: Tab and Shift+Tab go round the controls
// in tab order, Return and Enter press the focused button. True where the
// key was handled. (Not the dialog manager's IsDialogMessage: it tabs in
// stacking order, and the windows' stacking order is not their tab order.)
bool handleKey(const MSG& message);

} // namespace forms::win32
