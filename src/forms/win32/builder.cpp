// A window and its controls, built from their description.

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <chrono>

#include "forms/events.h"
#include "forms/win32/accessible.h"
#include "forms/win32/builder.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/layout.h"
#include "forms/win32/procedures.h"
#include "forms/win32/resources.h"
#include "forms/win32/text.h"

namespace forms {

LoadedForm::~LoadedForm()
{
    // Neither can fail for a window of the program's own that is still
    // there, and a window already gone has nothing left to let go.
    if (hwnd) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);
    }
}

void LoadedFormDeleter::operator()(LoadedForm* form) const
{
    delete form;
}

namespace win32 {

namespace {

constexpr int firstControlId = 100;

// A resource of the program's, an icon or a picture, by its name.
int resourceOf(const std::string& name)
{
    if (name == "vorna")
        return VORNA_ICON_PROGRAM;
    if (name == "about")
        return VORNA_ICON_ABOUT;
    if (name == "portrait")
        return VORNA_BITMAP_PORTRAIT;
    fatal("no resource " + name);
}

COLORREF colorRef(Color c)
{
    // &H00BBGGRR& is a COLORREF already.
    return COLORREF(c);
}

std::optional<COLORREF> colorOf(const std::optional<Color>& c)
{
    return c ? std::optional(colorRef(*c)) : std::nullopt;
}

// --- Building --------------------------------------------------------------

class Builder {
public:
    Builder(const Form& form, HWND owner, FormEvents events)
        : d_(form.description), owner_(owner), f_(std::make_unique<LoadedForm>())
    {
        f_->form = &form;
        f_->events = std::move(events); // before the window is created: its procedure is live from then on
        f_->dpi = GetDpiForSystem();
    }

    std::unique_ptr<LoadedForm> build()
    {
        registerClasses();
        addWindow();
        for (const auto& control : d_.controls)
            std::visit([this](const auto& c) { add(c); }, control);
        setTabOrder();
        layOut(*f_, f_->dpi);
        // A dialog, as on every toolkit: a reader tells its texts with its title.
        f_->readerOverrides = tellScreenReaders(f_->hwnd, {.role = ROLE_SYSTEM_DIALOG});
        return std::move(f_);
    }

private:
    const FormDescription& d_;
    HWND owner_;
    std::unique_ptr<LoadedForm> f_;
    int nextId_ = firstControlId;

    int px(Twips twips) const { return pixels(twips, f_->dpi); }

    // The control's event, by the control's id, fires the handler of that name.
    template <typename Kind>
    void bindEvent(std::map<int, std::string>& events, int id, const Kind& control, std::type_identity_t<EventOf<Kind>> event)
    {
        events[id] = handlerName(control, event);
    }

    // A control, placed and written in its font by layOut.
    HWND child(const wchar_t* className, const std::wstring& text, DWORD style, const Rect& r, int id)
    {
        const HWND hwnd = checked(CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, f_->hwnd,
                                                  reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleW(nullptr), nullptr),
                                  "cannot create a control");
        // A control later in the list lies above the ones before it.
        checked(SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE), "cannot stack a control");
        f_->placed.push_back({hwnd, r});
        return hwnd;
    }

    void drawsTextIn(const std::optional<Font>& font)
    {
        f_->placed.back().drawsText = true;
        f_->placed.back().font = font;
    }

    void addWindow()
    {
        DWORD style = WS_CAPTION | WS_SYSMENU;
        if (d_.minButton)
            style |= WS_MINIMIZEBOX;
        if (d_.maxButton)
            style |= WS_MAXIMIZEBOX;
        const DWORD exStyle = d_.borderStyle == BorderStyle::FixedToolWindow ? WS_EX_TOOLWINDOW : WS_EX_DLGMODALFRAME;
        // The description holds the client area; the window is that and its frame.
        RECT outer{0, 0, px(d_.client.width), px(d_.client.height)};
        checked(AdjustWindowRectExForDpi(&outer, style, FALSE, exStyle, f_->dpi), "cannot size the window's frame");
        f_->backColor = colorRef(d_.backColor);
        f_->background.reset(checked(CreateSolidBrush(f_->backColor), "cannot make a brush"));
        f_->hwnd = checked(CreateWindowExW(exStyle, formClass, wide(d_.caption).c_str(), style, px(d_.client.left) + outer.left,
                                           px(d_.client.top) + outer.top, outer.right - outer.left, outer.bottom - outer.top,
                                           d_.showInTaskbar ? nullptr : owner_, nullptr, GetModuleHandleW(nullptr), f_.get()),
                           "cannot create the window");
        // Created at the system's DPI, the window takes that of the screen it
        // is on (another, where a second monitor has another scale), and the
        // size its client area has there. (On a screen smaller than the
        // window, Windows held it to the screen's size before its procedure
        // could say otherwise; now it can.)
        f_->dpi = checked(GetDpiForWindow(f_->hwnd), "cannot read the DPI of the window's screen");
        fitToClientArea(f_->hwnd, *f_);
        f_->icon = resourceOf(d_.icon);
    }

    void add(const forms::Label& d)
    {
        const int id = nextId_++;
        const DWORD align = d.alignment == Alignment::Center ? SS_CENTER : SS_LEFT;
        const HWND label = child(L"STATIC", wide(d.caption), SS_NOTIFY | SS_NOPREFIX | align, d.rect, id);
        drawsTextIn(d.font);
        f_->placed.back().fitsText = d.autoSize;
        f_->controlColors[label] = {colorOf(d.foreColor), d.backStyle == BackStyle::Opaque};
        f_->labels.emplace(d.name, LoadedLabel{label, f_.get()});
        checked(SetWindowSubclass(label, labelProc, 1, 0), "cannot follow a label's clicks");
        bindEvent(f_->clicked, id, d, "Click");
    }

    void add(const forms::Timer& d)
    {
        const UINT_PTR id = UINT_PTR(nextId_++);
        f_->timers[id] = {handlerName(d, "Timer"), std::chrono::milliseconds(d.interval), {}};
    }

    void add(const CommandButton& d)
    {
        const int id = nextId_++;
        const HWND button = child(L"BUTTON", wide(d.caption), BS_PUSHBUTTON | WS_TABSTOP, d.rect, id);
        drawsTextIn(std::nullopt);
        if (!d.accessibleName.empty())
            tellScreenReaders(button, {.name = wide(d.accessibleName)});
        bindEvent(f_->clicked, id, d, "Click");
        f_->focusable.emplace(d.name, button);
    }

    void add(const TextBox& d)
    {
        const int id = nextId_++;
        DWORD style = WS_TABSTOP | ES_AUTOVSCROLL;
        if (d.multiLine)
            style |= ES_MULTILINE;
        if (d.scrollBars == ScrollBars::Vertical)
            style |= WS_VSCROLL;
        if (d.locked)
            style |= ES_READONLY;
        if (d.borderStyle == TextBorderStyle::FixedSingle)
            style |= WS_BORDER;
        const HWND note = child(L"EDIT", wide(d.text), style, d.rect, id);
        drawsTextIn(d.font);
        // A text colour is drawn on the window's own colour, never on the
        // one the desktop's colour scheme gives a text box.
        if (d.foreColor)
            f_->controlColors[note] = {colorOf(d.foreColor), true};
        if (d.locked)
            checked(SetWindowSubclass(note, noteProc, 1, 0), "cannot follow the note's clicks");
        if (!d.accessibleName.empty())
            tellScreenReaders(note, {.name = wide(d.accessibleName)});
        bindEvent(f_->gotFocus, id, d, "GotFocus");
        f_->focusable.emplace(d.name, note);
    }

    void add(const Image& d)
    {
        const HWND picture = child(pictureClass, wide(d.accessibleName), 0, d.rect, nextId_++);
        f_->pictures.emplace_back(static_cast<HBITMAP>(checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceOf(d.picture)),
                                                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION),
                                                               "cannot load a picture")));
        // Answers the value it replaces, 0 here: nothing to tell a failure by,
        // and none can come for a window just created.
        SetWindowLongPtrW(picture, GWLP_USERDATA, LONG_PTR(f_->pictures.back().get()));
        tellScreenReaders(picture, {.role = ROLE_SYSTEM_GRAPHIC});
    }

    void setTabOrder() { f_->tabOrder = inTabOrder(d_, f_->focusable); }
};

} // namespace

std::unique_ptr<LoadedForm> buildForm(const Form& form, HWND owner, FormEvents events)
{
    return Builder(form, owner, std::move(events)).build();
}

} // namespace win32

} // namespace forms
