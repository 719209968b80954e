#pragma once

// Inside the Win32 adapter: the window classes and procedures that the
// builder puts to work (procedures.cpp).

#include <windows.h>

#include "forms/win32/form.h"

namespace forms::win32 {

inline constexpr wchar_t formClass[] = L"VornaForm";
inline constexpr wchar_t pictureClass[] = L"VornaPicture";

// The loaded window that a window of the form class shows.
LoadedForm* formOf(HWND hwnd);

// The form's and the picture's window classes, registered once.
void registerClasses();

// The subclasses of a label and of a read-only note, each with id 1. A
// label's data is 1 while it is hidden through Visible: it then neither
// draws nor takes clicks (they reach the window beneath), but stays where a
// screen reader finds it, so that a blinking heading changes what is drawn,
// not what a screen reader is told, nor its tree, eighty times a minute.
LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
LRESULT CALLBACK noteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);

} // namespace forms::win32
