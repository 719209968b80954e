#pragma once

// What a screen reader is told, where a control's own reading would not do:
// the "<< Back" button is read as "Back", the note by what it is, the
// portrait as a picture, and a window with what its labels say.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace forms::win32 {

// What to tell in place of Windows' own reading; what is left empty is
// Windows' own.
struct ReaderOverrides {
    std::wstring name;
    long role = 0; // ROLE_SYSTEM_...
    std::optional<std::wstring> description;
};

// From now on an accessibility client that asks for the control is told
// this; everything else it is told is what Windows tells of the control by
// itself. Once the control is destroyed, an object a client still holds
// answers CO_E_OBJNOTCONNECTED. What is told can be changed through what is
// returned.
std::shared_ptr<ReaderOverrides> tellScreenReaders(HWND control, ReaderOverrides overrides);

// The description told of a control from now on; when it changes, screen
// readers are told it did.
void retellDescription(HWND control, ReaderOverrides& overrides, std::wstring description);

} // namespace forms::win32
