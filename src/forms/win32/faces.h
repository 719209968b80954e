#pragma once

// The windows are drawn with the faces they name where the system has them,
// and elsewhere with metric-compatible faces that travel with the program,
// registered for it alone, so the layout is the same on every system.

#include <windows.h>

#include <string>

#include "forms/description.h"
#include "forms/win32/gdi.h"

namespace forms::win32 {

// The font a description gives, its size in pixels at this DPI.
Gdi<HFONT> makeFont(const Font& font, UINT dpi);

// The font of controls whose description sets none: the system's own.
Gdi<HFONT> defaultFont(UINT dpi);

} // namespace forms::win32
