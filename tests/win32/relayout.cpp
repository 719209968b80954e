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
//
//   relayout [DPI] show FORM
//
// shows that one window instead, drawn at the system's DPI before it is told
// of the other (as a window is drawn before it is moved), prints where its
// client area is on the screen once it has drawn itself anew, and waits to be
// ended: it must then look as one loaded there.
//
//   relayout DPI centre
//
// loads the reminder as the program does, tells it that it is on a screen of
// DPI while the screen is measured at the system's (as a window Windows laid
// out at another monitor's DPI is), has it centre itself once more as its
// Form_Load does, and prints its outer frame and the screen's size, in
// pixels.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "about/frmAbout.h"
#include "forms/program.h"
#include "forms/win32/builder.h"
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

// Tells the window, as Windows does, that it is now on a screen of this DPI,
// where Windows proposes: its client area at the new DPI, framed.
void moveTo(HWND hwnd, const forms::Form& form, UINT dpi)
{
    const auto& client = form.description.client;
    RECT proposed{0, 0, forms::pixels(client.width, dpi), forms::pixels(client.height, dpi)};
    AdjustWindowRectExForDpi(&proposed, DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE, DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)),
                             dpi);
    RECT at;
    GetWindowRect(hwnd, &at);
    OffsetRect(&proposed, at.left - proposed.left, at.top - proposed.top);
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&proposed));
}

void moveTo(const forms::LoadedForm& loaded, UINT dpi)
{
    moveTo(loaded.hwnd, *loaded.form, dpi);
}

const forms::Form* formNamed(const char* name)
{
    for (const forms::Form* form : {&frmMain, &frmAbout})
        if (form->description.name == name)
            return form;
    return nullptr;
}

int show(const forms::Form& form, UINT movedTo)
{
    const auto loaded = forms::win32::buildForm(form, nullptr, {.fire = [](const std::string&) {}, .closedByUser = [] {}});
    ShowWindow(loaded->hwnd, SW_SHOW);
    RedrawWindow(loaded->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (movedTo)
        moveTo(*loaded, movedTo);
    // What is due to be drawn, drawn now; nothing more asked to be.
    RedrawWindow(loaded->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client;
    GetClientRect(loaded->hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(loaded->hwnd, &origin);
    std::printf("client %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

int centre(UINT movedTo)
{
    forms::Program program;
    program.load(frmMain);
    const HWND hwnd = FindWindowW(nullptr, L"Vorna Reminder");
    if (!hwnd)
        return 2;
    moveTo(hwnd, frmMain, movedTo);
    for (const auto& [name, handler] : frmMain.handlers)
        if (name == "Form_Load")
            handler(program);
    RECT outer;
    GetWindowRect(hwnd, &outer);
    MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &screen);
    std::printf("outer %ld %ld %ld %ld screen %ld %ld\n", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                screen.rcMonitor.right - screen.rcMonitor.left, screen.rcMonitor.bottom - screen.rcMonitor.top);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[2], "centre") == 0)
        return centre(UINT(std::atoi(argv[1])));
    const bool moved = argc > 1 && std::strcmp(argv[1], "show") != 0;
    const UINT movedTo = moved ? UINT(std::atoi(argv[1])) : 0;
    if (argc > 2 + moved && std::strcmp(argv[1 + moved], "show") == 0) {
        const forms::Form* form = formNamed(argv[2 + moved]);
        return form ? show(*form, movedTo) : 2;
    }
    for (const forms::Form* form : {&frmMain, &frmAbout}) {
        const auto loaded = forms::win32::buildForm(*form, nullptr, {.fire = [](const std::string&) {}, .closedByUser = [] {}});
        if (movedTo)
            moveTo(*loaded, movedTo);
        RECT client;
        GetClientRect(loaded->hwnd, &client);
        std::printf("%s %ldx%ld\n", form->description.name.c_str(), client.right, client.bottom);
        EnumChildWindows(loaded->hwnd, printControl, LPARAM(loaded->hwnd));
    }
    return 0;
}
