#pragma once

// Inside the Win32 adapter: a loaded window, as its window and controls.
// Built from its description by builder.cpp (builder.h), laid out by
// layout.cpp (layout.h), its messages handled by procedures.cpp, its timers
// run by timers.cpp, and run for the core by toolkit.cpp.

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/description.h"
#include "forms/toolkit.h"
#include "forms/win32/accessible.h"
#include "forms/win32/gdi.h"
#include "forms/win32/timers.h"

namespace forms {

struct LoadedForm;

struct LoadedLabel {
    HWND hwnd = nullptr;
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
        bool drawsText = false; // in a font: the description's, or the system's where it names none
        std::optional<Font> font;
        bool fitsText = false; // a label sized to its text
    };
    std::vector<Placed> placed;

    // What the window proc needs: the events by control id, the timers by
    // id with their intervals, the colours and the objects it draws with.
    std::map<int, std::string> clicked, gotFocus;
    std::map<UINT_PTR, win32::ScheduledTimer> timers;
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

    std::shared_ptr<win32::ReaderOverrides> readerOverrides; // what screen readers are told of the window

    bool pressed = false; // the left button went down on the window's own surface

    LoadedForm() = default;
    LoadedForm(const LoadedForm&) = delete;
    LoadedForm& operator=(const LoadedForm&) = delete;
    ~LoadedForm();
};

} // namespace forms
