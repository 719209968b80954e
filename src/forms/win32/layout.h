#pragma once

// Inside the Win32 adapter: where a window's controls stand and how large
// they and the window are, at its DPI (layout.cpp).

#include <windows.h>

#include "forms/win32/form.h"

namespace forms::win32 {

// Lays out the window's controls, their fonts and its icons at this DPI.
void layOut(LoadedForm& form, UINT dpi);

// A label that is sized to its text sized to it again, its left and top
// edges kept, once its caption changed.
void refitToText(const LoadedForm& form, HWND label);

// The outer size at which a window's client area is its description's at
// its DPI, whatever frame is drawn around it; and the window sized so.
SIZE framedSize(HWND hwnd, const LoadedForm& form);
void fitToClientArea(HWND hwnd, const LoadedForm& form);

// The part of the window beneath a control, to be drawn again.
void invalidateUnder(HWND control);

} // namespace forms::win32
