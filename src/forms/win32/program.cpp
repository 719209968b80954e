// The adapter between the window descriptions and Win32: the program's life
// cycle, its handlers bound by name, and where its windows stand.

#include <windows.h>

#include <map>
#include <memory>

#include "forms/events.h"
#include "forms/program.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"

namespace forms {

using win32::checked;

namespace {

// The screen is the primary monitor, in device pixels.
RECT screenRect()
{
    // The point (0, 0) always lies on the primary monitor, and MONITOR_DEFAULTTOPRIMARY falls back
    // to it anyway; rcMonitor is the whole monitor, taskbar included.
    MONITORINFO info{};
    info.cbSize = sizeof info;
    checked(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info), "cannot read the screen's size");
    return info.rcMonitor;
}

float twips(int pixels, UINT dpi)
{
    // There are 1440 twips to an inch and dpi pixels to an inch, so 1920 pixels at 96 DPI are 1920
    // × 1440 / 96 = 28800 twips; the product is taken in double, so it does not overflow an int.
    return float(pixels * 1440.0 / dpi);
}

// The owner of the windows that keep out of the taskbar: a window never shown.
HWND hiddenOwner()
{
    // Made at the first call and kept for the life of the process; every window that create builds
    // is owned by it.
    static HWND owner = nullptr;
    if (!owner)
        owner = checked(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
                        "cannot create the windows' owner");
    return owner;
}

} // namespace

// Holds each loaded window by the address of its Form, so the Form must outlive its entry; once
// end sets ended, no handler runs and no close unloads.
struct Program::Impl {
    Program& program;
    std::map<const Form*, std::unique_ptr<LoadedForm>> loaded;
    bool ended = false;

    LoadedForm& find(const Form& form)
    {
        const auto it = loaded.find(&form);
        if (it == loaded.end())
            throw ToolkitError(form.description.name + " is not loaded");
        return *it->second;
    }

    void fire(const Form& form, const std::string& handlerName)
    {
        // After end, events still queued in the message loop reach no handler.
        if (!ended)
            fireHandler(program, form, handlerName);
    }

    LoadedForm& create(const Form& form)
    {
        const auto& d = form.description;
        // Checked before anything is built, so a handler bound to no control and event throws
        // without leaving a window behind.
        if (const auto unbound = unboundHandler(form); !unbound.empty())
            throw ToolkitError(d.name + ": no control and event for handler " + unbound);
        auto f = win32::buildForm(form, hiddenOwner());
        // Both callbacks hold this and the Form by reference, so they are usable only while both
        // live.
        f->fire = [this, &form](const std::string& name) { fire(form, name); };
        f->closed = [this, &form] {
            if (!ended)
                unloadClosed(form);
        };
        return *loaded.emplace(&form, std::move(f)).first->second;
    }

    static void stopTimers(const LoadedForm& f)
    {
        for (const auto& [id, timer] : f.timers)
            KillTimer(f.hwnd, id);
    }

    // Closed by the user: gone with its controls and timers, so that the
    // next show loads it afresh.
    void unloadClosed(const Form& form)
    {
        const auto it = loaded.find(&form);
        // A window that was already unloaded is passed over quietly.
        if (it == loaded.end())
            return;
        // The timers stop before the entry is erased, so no tick is left running for a window
        // being unloaded.
        stopTimers(*it->second);
        hideReturningActivation(*it->second);
        loaded.erase(it);
    }

    // Hidden while the program goes on; where it was the active window, the
    // one the user came from is active again.
    static void hideReturningActivation(LoadedForm& f)
    {
        // Read before hiding, because a hidden window is no longer the foreground one.
        const bool wasActive = GetForegroundWindow() == f.hwnd;
        ShowWindow(f.hwnd, SW_HIDE);
        if (wasActive && f.cameFrom && IsWindowVisible(f.cameFrom))
            SetForegroundWindow(f.cameFrom);
    }
};

Program::Program() : impl_(std::make_unique<Impl>(Impl{*this, {}, false})) {}

Program::~Program() = default;

void Program::load(const Form& form)
{
    if (isLoaded(form))
        return;
    // The timers start before Load fires, and the Load handler may itself end the program.
    win32::startTimers(impl_->create(form));
    impl_->fire(form, handlerName(form.description, "Load"));
}

// In front and activated, whatever state it was left in.
void Program::show(const Form& form)
{
    load(form);
    // If Load ended the program, its windows stay hidden.
    if (impl_->ended)
        return;
    auto& f = impl_->find(form);
    const HWND from = GetForegroundWindow();
    // Only a different window is remembered, so showing the active window again keeps the one the
    // user came from.
    if (from && from != f.hwnd)
        f.cameFrom = from;
    // A minimized window is restored and any other one shown; after that it is raised and
    // activated.
    ShowWindow(f.hwnd, IsIconic(f.hwnd) ? SW_RESTORE : SW_SHOW);
    SetWindowPos(f.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(f.hwnd);
}

void Program::hide(const Form& form)
{
    Impl::hideReturningActivation(impl_->find(form));
}

void Program::end()
{
    if (impl_->ended)
        return;
    // Set first, so that handlers and close callbacks set off while the windows hide do nothing;
    // the windows are hidden, not destroyed.
    impl_->ended = true;
    for (auto& [form, f] : impl_->loaded) {
        Impl::stopTimers(*f);
        ShowWindow(f->hwnd, SW_HIDE);
    }
    PostQuitMessage(0);
}

bool Program::ended() const
{
    return impl_->ended;
}

bool Program::isLoaded(const Form& form) const
{
    return impl_->loaded.count(&form) > 0;
}

Window Program::window(const Form& form)
{
    return Window(impl_->find(form));
}

float Program::screenWidth() const
{
    const RECT r = screenRect();
    // The screen is measured at the system's DPI, while a window's measures use that window's own
    // DPI.
    return twips(r.right - r.left, GetDpiForSystem());
}

float Program::screenHeight() const
{
    const RECT r = screenRect();
    return twips(r.bottom - r.top, GetDpiForSystem());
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
    return twips(r.right - r.left, form_.dpi);
}

float Window::height() const
{
    const RECT r = outer(form_);
    return twips(r.bottom - r.top, form_.dpi);
}

void Window::setLeft(float left)
{
    const RECT screen = screenRect();
    // Left is in twips from the primary screen's left edge, and the current top is made relative
    // to that screen so moveTo puts it back. For example, with the screen at (0, 0) and the top at
    // 200, a left of 1440 twips at 96 DPI moves the window to (96, 200).
    moveTo(form_, win32::pixels(left, form_.dpi), outer(form_).top - screen.top);
}

void Window::setTop(float top)
{
    const RECT screen = screenRect();
    moveTo(form_, outer(form_).left - screen.left, win32::pixels(top, form_.dpi));
}

WindowLabel Window::label(std::string_view name)
{
    const auto it = form_.labels.find(name);
    if (it == form_.labels.end())
        throw ToolkitError(form_.form->description.name + " has no label " + std::string(name));
    return WindowLabel(it->second);
}

void Window::setFocus(std::string_view controlName)
{
    const auto it = form_.focusable.find(controlName);
    if (it == form_.focusable.end())
        throw ToolkitError(form_.form->description.name + " has no control " + std::string(controlName) + " that takes the focus");
    SetFocus(it->second);
}

void WindowLabel::setCaption(std::string_view caption)
{
    // The first call gives the UTF-16 length and the second fills a buffer of exactly that size;
    // an empty caption gives length 0 and an empty text.
    std::wstring text(size_t(MultiByteToWideChar(CP_UTF8, 0, caption.data(), int(caption.size()), nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, caption.data(), int(caption.size()), text.data(), int(text.size()));
    checked(SetWindowTextW(label_.hwnd, text.c_str()), "cannot set a label's caption");
    if (label_.autoSize)
        win32::fitToText(label_);
}

bool WindowLabel::visible() const
{
    // This reads the label's own WS_VISIBLE bit, unlike IsWindowVisible, so a shown label in a
    // hidden window still answers true.
    return (GetWindowLongPtrW(label_.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void WindowLabel::setVisible(bool visible)
{
    // SW_SHOWNA shows the label without activating a window.
    ShowWindow(label_.hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

int run(const Form& startup)
{
    Program program;
    loadAndShow(program, startup);
    MSG message;
    BOOL got;
    // ended is checked before each wait, so a handler that ends the program stops the loop at
    // once; GetMessageW answers 0 on WM_QUIT and -1 on failure.
    while (!program.ended() && (got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1)
            win32::failed("cannot read the window messages");
        // Tab and Return are handled before translation and dispatch, so the focused control never
        // receives them.
        if (win32::handleKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace forms
