// The Win32 adapter's side of the program: building, showing and hiding a
// window and running its timers for the core (src/forms/program.cpp), where
// its windows stand, and the message loop.

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "forms/program.h"
#include "forms/toolkit.h"
#include "forms/win32/accessible.h"
#include "forms/win32/builder.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/keyboard.h"
#include "forms/win32/layout.h"
#include "forms/win32/procedures.h"
#include "forms/win32/text.h"
#include "forms/win32/timers.h"

namespace forms {

using win32::checked;

namespace {

// Posted to the program's thread with a closed window, to delete it from
// the message loop once its close has returned.
constexpr UINT deleteClosedWindow = WM_APP + 1;

// The screen is the primary monitor, in device pixels.
RECT screenRect()
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    checked(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info), "cannot read the screen's size");
    return info.rcMonitor;
}

// The owner of the windows that keep out of the taskbar: a window never shown.
HWND hiddenOwner()
{
    static HWND owner = nullptr;
    if (!owner)
        owner = checked(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
                        "cannot create the windows' owner");
    return owner;
}

// ShowWindow answers whether the window was visible before, not success: it
// cannot fail for a window of the program's own.
class Win32Toolkit final : public Toolkit {
public:
    LoadedFormPtr build(const Form& form, FormEvents events) override
    {
        return LoadedFormPtr(win32::buildForm(form, hiddenOwner(), std::move(events)).release());
    }

    void startTimers(LoadedForm& f) override { win32::startTimers(f); }
    void stopTimers(LoadedForm& f) override { win32::stopTimers(f); }

    void show(LoadedForm& f) override
    {
        ShowWindow(f.hwnd, IsIconic(f.hwnd) ? SW_RESTORE : SW_SHOW);
        checked(SetWindowPos(f.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE), "cannot bring a window in front");
        // Refused where Windows keeps the foreground for the window the
        // user is in (another program's): the window then flashes in the
        // taskbar instead, as Windows wants.
        SetForegroundWindow(f.hwnd);
    }

    void hide(LoadedForm& f) override { ShowWindow(f.hwnd, SW_HIDE); }

    // Deleted from the message loop, once the close that brought it here
    // has returned: its window procedure is still running.
    void unload(LoadedFormPtr f) override
    {
        LoadedForm* const closed = f.release();
        if (!PostThreadMessageW(GetCurrentThreadId(), deleteClosedWindow, 0, LPARAM(closed)))
            win32::failed("cannot let a closed window go");
    }

    // The foreground window may be another program's, which the user goes
    // back to as to one of the program's own.
    SystemWindow activeWindow() override { return reinterpret_cast<SystemWindow>(GetForegroundWindow()); }

    SystemWindow systemWindow(const LoadedForm& f) override { return reinterpret_cast<SystemWindow>(f.hwnd); }

    bool isShown(SystemWindow window) override { return IsWindowVisible(reinterpret_cast<HWND>(window)); }

    // Refused only where another program has taken the foreground since.
    void activate(SystemWindow window) override { SetForegroundWindow(reinterpret_cast<HWND>(window)); }

    void quit() override { PostQuitMessage(0); }
};

} // namespace

std::unique_ptr<Toolkit> makeToolkit()
{
    return std::make_unique<Win32Toolkit>();
}

namespace {

// The screen and every window's frame are measured in twips at one DPI,
// the primary screen's, as the handlers compare them: at two (the system's,
// fixed at sign-in, which a laptop docked to another monitor or a scale
// changed since leaves behind; or a window's own, laid out at another
// monitor's), a window would not be centred on it. The owner, never shown,
// stands on the primary screen.
UINT screenDpi()
{
    return checked(GetDpiForWindow(hiddenOwner()), "cannot read the DPI of the screen");
}

} // namespace

float Program::screenWidth() const
{
    const RECT r = screenRect();
    return twips(r.right - r.left, screenDpi());
}

float Program::screenHeight() const
{
    const RECT r = screenRect();
    return twips(r.bottom - r.top, screenDpi());
}

namespace {

RECT outer(const LoadedForm& f)
{
    RECT r;
    checked(GetWindowRect(f.hwnd, &r), "cannot read where a window stands");
    return r;
}

void moveTo(const LoadedForm& f, int x, int y)
{
    const RECT screen = screenRect();
    checked(SetWindowPos(f.hwnd, nullptr, screen.left + x, screen.top + y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
            "cannot move a window");
}

} // namespace

float Window::width() const
{
    const RECT r = outer(form_);
    return twips(r.right - r.left, screenDpi());
}

float Window::height() const
{
    const RECT r = outer(form_);
    return twips(r.bottom - r.top, screenDpi());
}

void Window::setLeft(float left)
{
    const RECT screen = screenRect();
    moveTo(form_, pixels(left, screenDpi()), outer(form_).top - screen.top);
}

void Window::setTop(float top)
{
    const RECT screen = screenRect();
    moveTo(form_, outer(form_).left - screen.left, pixels(top, screenDpi()));
}

WindowLabel Window::label(std::string_view name)
{
    return WindowLabel(named(form_.labels, name, *form_.form, "label"));
}

void Window::setFocus(std::string_view controlName)
{
    // Answers the control that had the focus, none at first: nothing to tell a failure by.
    SetFocus(named(form_.focusable, controlName, *form_.form, "control that takes the focus"));
}

LoadedForm& windowOf(const LoadedLabel& label)
{
    return *label.form;
}

const Form& formOf(const LoadedForm& form)
{
    return *form.form;
}

std::string labelCaption(const LoadedForm& form, std::string_view label)
{
    const HWND hwnd = form.labels.find(label)->second.hwnd;
    // Answers a length, 0 for an empty caption: nothing to tell a failure by.
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring caption(size_t(length) + 1, L'\0');
    GetWindowTextW(hwnd, caption.data(), length + 1);
    caption.resize(size_t(length));
    return win32::narrow(caption);
}

void setLabelCaption(LoadedLabel& label, std::string_view caption)
{
    checked(SetWindowTextW(label.hwnd, win32::wide(caption).c_str()), "cannot set a label's caption");
    win32::refitToText(*label.form, label.hwnd);
}

void setScreenReaderDescription(const LoadedForm& form, const std::string& description)
{
    win32::retellDescription(form.hwnd, *form.readerOverrides, win32::wide(description));
}

bool WindowLabel::visible() const
{
    return !label_.hidden;
}

void WindowLabel::setVisible(bool visible)
{
    checked(SetWindowSubclass(label_.hwnd, win32::labelProc, 1, visible ? 0 : 1), "cannot show or hide a label");
    label_.hidden = !visible;
    win32::invalidateUnder(label_.hwnd);
}

// The libraries loaded by name come from the system's folder only, from
// before the C runtime's start-up on (early.cpp).
int run(const Form& startup)
{
    Program program;
    loadAndShow(program, startup);
    MSG message;
    BOOL got;
    while (!program.ended() && (got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            win32::failed("cannot read the window messages");
        if (message.hwnd == nullptr && message.message == deleteClosedWindow) {
            LoadedFormDeleter()(reinterpret_cast<LoadedForm*>(message.lParam));
            continue;
        }
        if (win32::handleKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace forms
