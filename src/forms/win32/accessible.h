#pragma once

// What a screen reader is told, where a control's own reading would not do:
// the "<< Back" button is read as "Back", the note by what it is, the
// portrait as a picture, and a window with what its labels say.

#include <windows.h>

#include <string>

namespace forms::win32 {

// What to tell in place of Windows' own reading; what is left empty is
// Windows' own.
struct Told {
    std::wstring name;
    long role = 0; // ROLE_SYSTEM_...
    const std::wstring* description = nullptr; // read afresh at each question
};

// From now on an accessibility client that asks for the control is told
// this; everything else it is told is what Windows tells of the control by
// itself.
void tellScreenReaders(HWND control, Told told);

} // namespace forms::win32
