#pragma once

// Names a screen reader reads, where a control's own text would not do: the
// "<< Back" button is read as "Back", the note and the portrait by what
// they are.

#include <windows.h>

#include <string>

namespace forms::win32 {

// From now on an accessibility client that asks for the control is told
// this name; everything else it is told is what Windows tells of the
// control by itself.
void nameForScreenReaders(HWND control, const std::wstring& name);

} // namespace forms::win32
