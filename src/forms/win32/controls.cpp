// Windows and controls built from their descriptions, and the window
// procedures that turn their messages into the program's events.

#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "forms/events.h"
#include "forms/win32/accessible.h"
#include "forms/win32/faces.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/resources.h"
#include "forms/win32/text.h"

namespace forms {

LoadedForm::~LoadedForm()
{
    if (hwnd) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);
    }
}

namespace win32 {

namespace {

constexpr wchar_t formClass[] = L"VornaForm";
constexpr wchar_t pictureClass[] = L"VornaPicture";
constexpr int firstControlId = 100;

COLORREF colorRef(Color c)
{
    // &H00BBGGRR& is a COLORREF already.
    return COLORREF(c);
}

LoadedForm* formOf(HWND hwnd)
{
    return reinterpret_cast<LoadedForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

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

void invalidateUnder(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    const HWND parent = GetParent(control);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// --- The window of a form ------------------------------------------------

void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
}

// Labels are transparent: the window's colour is drawn beneath them too, so
// that it shows around their letters.
BOOL OnEraseBkgnd(HWND hwnd, HDC dc)
{
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, formOf(hwnd)->background.get());
    return TRUE;
}

HBRUSH OnCtlColorStatic(HWND hwnd, HDC dc, HWND control, int)
{
    auto& f = *formOf(hwnd);
    const auto color = f.foreColors.find(control);
    wchar_t className[16]{};
    GetClassNameW(control, className, 16);
    const bool textBox = lstrcmpiW(className, L"EDIT") == 0;
    SetTextColor(dc, color != f.foreColors.end() ? color->second : GetSysColor(COLOR_WINDOWTEXT));
    if (textBox) {
        // A read-only text box: its text on the window's own colour.
        SetBkColor(dc, f.backColor);
        return f.background.get();
    }
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

HBRUSH OnCtlColorBtn(HWND hwnd, HDC, HWND, int)
{
    return formOf(hwnd)->background.get();
}

void OnCommand(HWND hwnd, int id, HWND, UINT code)
{
    auto& f = *formOf(hwnd);
    // A label's click (labelProc) is sent as a button's is.
    if (code == BN_CLICKED)
        if (const auto it = f.clicked.find(id); it != f.clicked.end())
            f.events.fire(it->second);
    if (code == EN_SETFOCUS)
        if (const auto it = f.gotFocus.find(id); it != f.gotFocus.end())
            f.events.fire(it->second);
}

// The next tick is armed for when it is due, counted from the load, not from
// this one: a periodic timer is re-armed as its message is handled, and
// would drift later by as long as that takes, tick after tick.
void arm(HWND hwnd, UINT_PTR id, const LoadedForm::Timer& timer)
{
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(timer.due - steady_clock::now());
    checked(SetTimer(hwnd, id, UINT(std::max<milliseconds::rep>(wait.count(), USER_TIMER_MINIMUM)), nullptr), "cannot start a timer");
}

void OnTimer(HWND hwnd, UINT id)
{
    auto& f = *formOf(hwnd);
    const auto it = f.timers.find(id);
    if (it == f.timers.end())
        return;
    auto& timer = it->second;
    const auto now = std::chrono::steady_clock::now();
    if (now + std::chrono::milliseconds(1) < timer.due) {
        arm(hwnd, id, timer); // early, as a coarse system clock may be
        return;
    }
    while (timer.due <= now + std::chrono::milliseconds(1))
        timer.due += timer.interval;
    arm(hwnd, id, timer);
    f.events.fire(timer.handler);
}

// A click is a left press and release over the window's own surface.
void OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    formOf(hwnd)->pressed = true;
    SetCapture(hwnd);
}

void OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    auto& f = *formOf(hwnd);
    ReleaseCapture();
    RECT client;
    GetClientRect(hwnd, &client);
    const POINT at{x, y};
    if (std::exchange(f.pressed, false) && PtInRect(&client, at))
        f.events.fire(handlerName(f.form->description, "Click"));
}

void OnClose(HWND hwnd)
{
    auto& f = *formOf(hwnd);
    f.events.fire(handlerName(f.form->description, "Unload"));
    f.events.closed();
}

// On activation the focus goes to the first control in tab order.
void OnActivate(HWND hwnd, UINT state, HWND, BOOL minimized)
{
    auto& f = *formOf(hwnd);
    if (state != WA_INACTIVE && !minimized && !f.tabOrder.empty())
        SetFocus(f.tabOrder.front());
    else
        FORWARD_WM_ACTIVATE(hwnd, state, nullptr, minimized, DefWindowProcW);
}

// Moved to a screen of another DPI, the window is laid out again at that
// DPI, where Windows proposes. Its client area is then what the description
// gives at that DPI, whatever frame is drawn around it: Windows proposes a
// size by scaling the whole window, and a frame does not scale as its
// contents do.
LRESULT OnDpiChanged(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    auto& f = *formOf(hwnd);
    layOut(f, HIWORD(wParam));
    const auto* proposed = reinterpret_cast<const RECT*>(lParam);
    int width = proposed->right - proposed->left, height = proposed->bottom - proposed->top;
    SetWindowPos(hwnd, nullptr, proposed->left, proposed->top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(hwnd, &client);
    width += pixels(f.form->description.client.width, f.dpi) - client.right;
    height += pixels(f.form->description.client.height, f.dpi) - client.bottom;
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    if (!formOf(hwnd))
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_CTLCOLORSTATIC, OnCtlColorStatic);
        HANDLE_MSG(hwnd, WM_CTLCOLORBTN, OnCtlColorBtn);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
    case WM_DPICHANGED:
        return OnDpiChanged(hwnd, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// --- A picture -------------------------------------------------------------

// Its bitmap scaled to the control, clipped where the window ends.
void OnPicturePaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    const auto bitmap = reinterpret_cast<HBITMAP>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    BITMAP size{};
    if (bitmap && GetObjectW(bitmap, sizeof size, &size)) {
        RECT r;
        GetClientRect(hwnd, &r);
        const HDC memory = CreateCompatibleDC(dc);
        const HGDIOBJ before = SelectObject(memory, bitmap);
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, 0, 0, r.right, r.bottom, memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        SelectObject(memory, before);
        DeleteDC(memory);
    }
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK pictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPicturePaint);
    case WM_NCHITTEST:
        return HTTRANSPARENT; // a click on the picture is a click on the window
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// --- A label ---------------------------------------------------------------

// A label's click is a left press and a release over it, as on the window's
// surface: the system's own (STN_CLICKED) comes with the press, and would
// stand for a press dragged off before the release too.
LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != hwnd)
            return 0;
        ReleaseCapture();
        RECT r;
        GetClientRect(hwnd, &r);
        if (PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            FORWARD_WM_COMMAND(GetParent(hwnd), GetDlgCtrlID(hwnd), hwnd, BN_CLICKED, SendMessageW);
        return 0;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, labelProc, 1);
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// --- A read-only note ------------------------------------------------------

// A click in the note gives it the focus, as in any text box, and no more:
// its GotFocus may pass the focus on at once, and the text box would then go
// on to select text it no longer has the focus for.
LRESULT CALLBACK noteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        SetFocus(hwnd);
        return 0;
    }
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONUP)
        return 0;
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, noteProc, 1);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void registerClasses()
{
    static bool registered = false;
    if (registered)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = formProc;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.lpszClassName = formClass;
    checked(RegisterClassExW(&form), "cannot register the window class");
    WNDCLASSEXW picture = form;
    picture.lpfnWndProc = pictureProc;
    picture.lpszClassName = pictureClass;
    checked(RegisterClassExW(&picture), "cannot register the picture class");
    registered = true;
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
        return std::move(f_);
    }

private:
    const FormDescription& d_;
    HWND owner_;
    std::unique_ptr<LoadedForm> f_;
    int nextId_ = firstControlId;

    int px(Twips twips) const { return pixels(twips, f_->dpi); }

    template <typename Kind>
    void on(std::map<int, std::string>& events, int id, const Kind& control, std::type_identity_t<EventOf<Kind>> event)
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
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        f_->placed.push_back({hwnd, r});
        return hwnd;
    }

    void writtenIn(const std::optional<Font>& font)
    {
        f_->placed.back().written = true;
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
        f_->icon = resourceOf(d_.icon);
    }

    void add(const forms::Label& d)
    {
        const int id = nextId_++;
        const DWORD align = d.alignment == Alignment::Center ? SS_CENTER : SS_LEFT;
        const HWND label = child(L"STATIC", wide(d.caption), SS_NOTIFY | SS_NOPREFIX | align, d.rect, id);
        writtenIn(d.font);
        f_->placed.back().fitsText = d.autoSize;
        if (d.foreColor)
            f_->foreColors[label] = colorRef(*d.foreColor);
        f_->labels.emplace(d.name, LoadedLabel{label, d.autoSize});
        checked(SetWindowSubclass(label, labelProc, 1, 0), "cannot follow a label's clicks");
        on(f_->clicked, id, d, "Click");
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
        writtenIn(std::nullopt);
        if (!d.accessibleName.empty())
            nameForScreenReaders(button, wide(d.accessibleName));
        on(f_->clicked, id, d, "Click");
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
        writtenIn(d.font);
        if (d.foreColor)
            f_->foreColors[note] = colorRef(*d.foreColor);
        if (d.locked)
            checked(SetWindowSubclass(note, noteProc, 1, 0), "cannot follow the note's clicks");
        if (!d.accessibleName.empty())
            nameForScreenReaders(note, wide(d.accessibleName));
        on(f_->gotFocus, id, d, "GotFocus");
        f_->focusable.emplace(d.name, note);
    }

    void add(const Image& d)
    {
        const HWND picture = child(pictureClass, wide(d.accessibleName), 0, d.rect, nextId_++);
        f_->pictures.emplace_back(static_cast<HBITMAP>(checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceOf(d.picture)),
                                                                          IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION),
                                                               "cannot load a picture")));
        SetWindowLongPtrW(picture, GWLP_USERDATA, LONG_PTR(f_->pictures.back().get()));
    }

    void setTabOrder()
    {
        for (const auto& name : tabOrder(d_))
            if (const auto it = f_->focusable.find(name); it != f_->focusable.end())
                f_->tabOrder.push_back(it->second);
    }
};

} // namespace

void startTimers(LoadedForm& form)
{
    const auto now = std::chrono::steady_clock::now();
    for (auto& [id, timer] : form.timers) {
        timer.due = now + timer.interval;
        arm(form.hwnd, id, timer);
    }
}

void layOut(LoadedForm& form, UINT dpi)
{
    form.dpi = dpi;
    const auto px = [dpi](Twips twips) { return pixels(twips, dpi); };
    std::vector<Gdi<HFONT>> fonts;
    for (const auto& control : form.placed) {
        SetWindowPos(control.hwnd, nullptr, px(control.rect.left), px(control.rect.top), px(control.rect.width), px(control.rect.height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        if (control.written) {
            fonts.push_back(control.font ? makeFont(*control.font, dpi) : defaultFont(dpi));
            SendMessageW(control.hwnd, WM_SETFONT, WPARAM(fonts.back().get()), TRUE);
        }
        if (control.fitsText)
            fitToText(LoadedLabel{control.hwnd, true});
    }
    form.fonts = std::move(fonts); // the old ones once nothing is written in them

    const auto icon = [&](int metric) {
        const int size = GetSystemMetricsForDpi(metric, dpi);
        return Icon(static_cast<HICON>(checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(form.icon), IMAGE_ICON, size, size, 0),
                                               "cannot load an icon")));
    };
    Icon big = icon(SM_CXICON), small = icon(SM_CXSMICON);
    SendMessageW(form.hwnd, WM_SETICON, ICON_BIG, LPARAM(big.get()));
    SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, LPARAM(small.get()));
    form.bigIcon = std::move(big);
    form.smallIcon = std::move(small);
}

void fitToText(const LoadedLabel& label)
{
    const int length = GetWindowTextLengthW(label.hwnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(label.hwnd, text.data(), length + 1);
    const HDC dc = checked(GetDC(label.hwnd), "cannot measure a label");
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label.hwnd, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), length, &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    SelectObject(dc, before);
    ReleaseDC(label.hwnd, dc);
    invalidateUnder(label.hwnd);
    SetWindowPos(label.hwnd, nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    invalidateUnder(label.hwnd);
}

std::unique_ptr<LoadedForm> buildForm(const Form& form, HWND owner, FormEvents events)
{
    return Builder(form, owner, std::move(events)).build();
}

bool handleKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.wParam != VK_TAB && message.wParam != VK_RETURN))
        return false;
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    auto* f = lstrcmpW(className, formClass) == 0 ? formOf(window) : nullptr;
    if (!f)
        return false;
    const HWND focus = GetFocus();
    if (message.wParam == VK_RETURN) {
        wchar_t focusClass[16]{};
        GetClassNameW(focus, focusClass, 16);
        if (lstrcmpiW(focusClass, L"BUTTON") != 0)
            return false;
        if (!(message.lParam & (1 << 30))) // not a key held down
            SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    if (f->tabOrder.empty())
        return true;
    auto at = std::find(f->tabOrder.begin(), f->tabOrder.end(), focus);
    const bool back = GetKeyState(VK_SHIFT) < 0;
    std::size_t i = at == f->tabOrder.end() ? 0 : std::size_t(at - f->tabOrder.begin());
    i = back ? (i + f->tabOrder.size() - 1) % f->tabOrder.size() : (at == f->tabOrder.end() ? 0 : (i + 1) % f->tabOrder.size());
    SetFocus(f->tabOrder[i]);
    return true;
}

} // namespace win32

} // namespace forms
