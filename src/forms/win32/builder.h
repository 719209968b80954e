#pragma once

// Inside the Win32 adapter: a loaded window built from its description
// (builder.cpp).

#include <windows.h>

#include <memory>

#include "forms/description.h"
#include "forms/toolkit.h"
#include "forms/win32/form.h"

namespace forms::win32 {

// The window and its controls, hidden, as the description says; owned by
// owner, a window never shown, where the window keeps out of the taskbar.
std::unique_ptr<LoadedForm> buildForm(const Form& form, HWND owner, FormEvents events);

} // namespace forms::win32
