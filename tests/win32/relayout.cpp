// Under Wine: both windows laid out as a screen of another DPI has them.
//
//   relayout            loads them at the system's DPI
//   relayout DPI        loads them at the system's DPI, then tells them, as
//                       Windows does when a window is moved to a screen of
//                       another DPI, that they are now on one of DPI
//
// and prints, for each window, its client size and each control's place,
// size and font height in pixels. A window moved to a screen must be laid
// out as one loaded there: the two outputs must be the same.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "about/frmAbout.h"
#include "forms/win32/form.h"
#include "reminder/frmMain.h"

namespace {

BOOL CALLBACK printControl(HWND control, LPARAM window)
{
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, HWND(window), reinterpret_cast<POINT*>(&r), 2);
    wchar_t className[32]{};
    GetClassNameW(control, className, 32);
    LOGFONTW font{};
    if (const auto hfont = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)))
        GetObjectW(hfont, sizeof font, &font);
    std::printf("  %ls at %ld,%ld size %ldx%ld font %ld\n", className, r.left, r.top, r.right - r.left, r.bottom - r.top, font.lfHeight);
    return TRUE;
}

} // namespace

int main(int argc, char** argv)
{
    const UINT movedTo = argc > 1 ? UINT(std::atoi(argv[1])) : 0;
    for (const forms::Form* form : {&frmMain, &frmAbout}) {
        const auto loaded = forms::win32::buildForm(*form, nullptr, {.fire = [](const std::string&) {}, .closed = [] {}});
        if (movedTo) {
            // What Windows proposes: the client area at the new DPI, framed.
            RECT proposed{0, 0, forms::pixels(form->description.client.width, movedTo),
                          forms::pixels(form->description.client.height, movedTo)};
            AdjustWindowRectExForDpi(&proposed, DWORD(GetWindowLongPtrW(loaded->hwnd, GWL_STYLE)), FALSE,
                                     DWORD(GetWindowLongPtrW(loaded->hwnd, GWL_EXSTYLE)), movedTo);
            SendMessageW(loaded->hwnd, WM_DPICHANGED, MAKEWPARAM(movedTo, movedTo), LPARAM(&proposed));
        }
        RECT client;
        GetClientRect(loaded->hwnd, &client);
        std::printf("%s %ldx%ld\n", form->description.name.c_str(), client.right, client.bottom);
        EnumChildWindows(loaded->hwnd, printControl, LPARAM(loaded->hwnd));
    }
    return 0;
}
