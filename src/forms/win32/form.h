#pragma once

// Inside the Win32 adapter: a loaded window, as its window and controls.
// Built from its description by builder.cpp, laid out by layout.cpp, its
// messages handled by procedures.cpp, run for the core by program.cpp.

#include <windows.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/description.h"
#include "forms/toolkit.h"
#include "forms/win32/accessible.h"
#include "forms/win32/gdi.h"

namespace forms {

namespace win32 {

// Windows' monotonic clock, the performance counter. The C++ library's steady
// clock is, in this runtime, the wall clock, which jumps when the system time
// is set; the POSIX layer that would give it a monotonic one brings in thread
// and time-setting functions the program never calls.
struct PerformanceClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<PerformanceClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept;
};

} // namespace win32

struct LoadedForm;

struct LoadedLabel {
    HWND hwnd = nullptr;
    bool autoSize = false;
    LoadedForm* form = nullptr; // the window it is in
    bool hidden = false; // through Visible: also its subclass's data
};

struct LoadedForm {
    const Form* form = nullptr;
    HWND hwnd = nullptr;
    UINT dpi = 96;
    std::map<std::string, LoadedLabel, std::less<>> labels;
    std::map<std::string, HWND, std::less<>> focusable;
    std::vector<HWND> tabOrder; // the controls that take the focus, by tab position
    HWND focusWhenLeft = nullptr; // the control that had the focus when the window was last active

    // Where each control stands and the font it is written in, in the
    // description's terms: laid out again in pixels when the DPI changes.
    struct Placed {
        HWND hwnd = nullptr;
        Rect rect;
        bool written = false; // it has a font: the description's, or the system's if none
        std::optional<Font> font;
        bool fitsText = false;
    };
    std::vector<Placed> placed;

    // What the window proc needs: the events by control id, the timers by
    // id with their intervals, the colours and the objects it draws with.
    std::map<int, std::string> clicked, gotFocus;
    struct Timer {
        std::string handler;
        std::chrono::milliseconds interval;
        win32::PerformanceClock::time_point due; // the next tick: load + k x interval
        bool running = false; // a tick already queued when it was stopped does nothing
    };
    std::map<UINT_PTR, Timer> timers;
    // How a label's or a text box's text is drawn: in its own colour where it
    // has one, and on the window's colour where it stands on it (an opaque
    // label, a text box given a colour). A text box not listed is drawn as
    // the system draws one.
    struct ControlColors {
        std::optional<COLORREF> text;
        bool onWindowColor = false;
    };
    std::map<HWND, ControlColors> controlColors;
    COLORREF backColor = 0;
    win32::Gdi<HBRUSH> background;
    std::vector<win32::Gdi<HFONT>> fonts;
    std::vector<win32::Gdi<HBITMAP>> pictures;
    int icon = 0; // the window's icon, by resource
    win32::Icon bigIcon, smallIcon;

    FormEvents events; // how the window reaches the program

    std::shared_ptr<win32::Told> told; // what screen readers are told of the window

    bool pressed = false; // the left button went down on the window's own surface
    HWND cameFrom = nullptr; // the window that was active when it was last shown

    LoadedForm() = default;
    LoadedForm(const LoadedForm&) = delete;
    LoadedForm& operator=(const LoadedForm&) = delete;
    ~LoadedForm();
};

namespace win32 {

// The window and its controls, hidden, as the description says; owned by
// owner, a window never shown, where the window keeps out of the taskbar.
std::unique_ptr<LoadedForm> buildForm(const Form& form, HWND owner, FormEvents events);

// Posted to the program's thread with a closed window, to delete it from
// the message loop once its close has returned.
constexpr UINT unloadedMessage = WM_APP + 1;

// Sizes an auto-sized label to its text, its left and top edges kept.
void fitToText(const LoadedLabel& label);

// The window's description for screen readers made again from the labels
// that describe it, after one of their captions changed, and screen readers
// told it changed.
void describeForScreenReaders(LoadedForm& form);

// The outer size at which a window's client area is its description's at
// its DPI, whatever frame is drawn around it; and the window sized so.
SIZE framedSize(HWND hwnd, const LoadedForm& form);
void fitToClientArea(HWND hwnd, const LoadedForm& form);

// Starts a window's timers, each to tick every interval from now.
void startTimers(LoadedForm& form);

// Lays out the window's controls, their fonts and its icons at this DPI.
void layOut(LoadedForm& form, UINT dpi);

// The keyboard of the program's windows, before the message is dispatched:
// Tab and Shift+Tab go round the controls in tab order, Return and Enter
// press the focused button. True where the key was handled. (Not the dialog
// manager's IsDialogMessage: it tabs in stacking order, and the windows'
// stacking order is not their tab order.)
bool handleKey(const MSG& message);

} // namespace win32

} // namespace forms
