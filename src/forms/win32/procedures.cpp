// The window procedures of a form and of a picture, and the subclasses of
// labels and notes: the system's messages turned into the program's events.

#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "forms/events.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/layout.h"
#include "forms/win32/procedures.h"
#include "forms/win32/timers.h"

namespace forms::win32 {

LoadedForm* formOf(HWND hwnd)
{
    return reinterpret_cast<LoadedForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

namespace {

// --- The window of a form ------------------------------------------------

// What is left unchecked here, and why it cannot matter: a drawing call that
// fails leaves that part undrawn until the next paint, which the next
// change brings (a blink every 750 ms); GetClientRect fails only for a
// window that is gone, and none of the program's is while its procedure
// runs.

void OnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    EndPaint(hwnd, &ps);
}

// Beneath the controls too: a transparent label shows it around its letters.
BOOL OnEraseBkgnd(HWND hwnd, HDC dc)
{
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, formOf(hwnd)->background.get());
    return TRUE;
}

// A label's or a text box's colours, or none where the system's are kept.
// A read-only text box asks as a label does, an editable one as an edit.
HBRUSH controlBrush(LoadedForm& f, HDC dc, HWND control)
{
    const auto it = f.controlColors.find(control);
    if (it == f.controlColors.end())
        return nullptr;
    const auto& colors = it->second;
    SetTextColor(dc, colors.text.value_or(GetSysColor(COLOR_WINDOWTEXT)));
    if (colors.onWindowColor) {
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

void OnTimer(HWND hwnd, UINT id)
{
    tick(*formOf(hwnd), id);
}

// A click is a left press and release over the window's own surface.
void OnLButtonDown(HWND hwnd, BOOL, int, int, UINT)
{
    formOf(hwnd)->pressed = true;
    SetCapture(hwnd); // answers the window that had the pointer before, not success
}

void OnLButtonUp(HWND hwnd, int x, int y, UINT)
{
    auto& f = *formOf(hwnd);
    ReleaseCapture(); // fails only where nothing is held, which then needs no release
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
    f.events.closedByUser();
}

// On activation the focus goes back to the control that had it when the
// window was left, as in a dialog, and the first time to the first control
// in tab order. A screen reader then hears where the user left off, not
// the first control on the way to it.
void OnActivate(HWND hwnd, UINT state, HWND, BOOL minimized)
{
    auto& f = *formOf(hwnd);
    if (state == WA_INACTIVE) {
        // Still the window's at this point: it loses the focus after.
        if (const HWND focus = GetFocus(); focus && IsChild(hwnd, focus))
            f.focusWhenLeft = focus;
        FORWARD_WM_ACTIVATE(hwnd, state, nullptr, minimized, DefWindowProcW);
    } else if (!minimized && !f.tabOrder.empty()) {
        SetFocus(f.focusWhenLeft ? f.focusWhenLeft : f.tabOrder.front()); // answers the control that had the focus, none at first
    } else {
        FORWARD_WM_ACTIVATE(hwnd, state, nullptr, minimized, DefWindowProcW);
    }
}

// On a screen smaller than the window, the window keeps its size, off the
// screen's edges: Windows would hold it to the screen's size.
void OnGetMinMaxInfo(HWND hwnd, LPMINMAXINFO limits)
{
    const SIZE own = framedSize(hwnd, *formOf(hwnd));
    limits->ptMaxTrackSize.x = std::max(limits->ptMaxTrackSize.x, own.cx);
    limits->ptMaxTrackSize.y = std::max(limits->ptMaxTrackSize.y, own.cy);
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
    checked(SetWindowPos(hwnd, nullptr, proposed->left, proposed->top, width, height, SWP_NOZORDER | SWP_NOACTIVATE),
            "cannot move a window to its new screen");
    fitToClientArea(hwnd, f);
    // All of it drawn again: what was drawn at the old DPI, a smaller
    // portrait among it, would stay inside the new until something covers it.
    checked(RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN), "cannot redraw a window");
    return 0;
}

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) // answers the value it replaces, 0: nothing to tell a failure by
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    if (!formOf(hwnd))
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_CTLCOLORBTN, OnCtlColorBtn);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnLButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnLButtonUp);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
        HANDLE_MSG(hwnd, WM_GETMINMAXINFO, OnGetMinMaxInfo);
    case WM_DPICHANGED:
        return OnDpiChanged(hwnd, wParam, lParam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (const HBRUSH brush = controlBrush(*formOf(hwnd), HDC(wParam), HWND(lParam)))
            return LRESULT(brush);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// --- A picture -------------------------------------------------------------

bool liesAbove(HWND control, HWND other)
{
    for (HWND above = GetWindow(other, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == control)
            return true;
    return false;
}

// What a shown opaque label above the control covers is the label's to
// draw: left out, whichever of the two Windows draws last.
void leaveOutOpaqueLabelsAbove(HWND control, HDC dc)
{
    const auto& f = *formOf(GetParent(control));
    for (const auto& [name, label] : f.labels) {
        const auto colors = f.controlColors.find(label.hwnd);
        if (label.hidden || colors == f.controlColors.end() || !colors->second.onWindowColor || !liesAbove(label.hwnd, control))
            continue;
        RECT r;
        GetWindowRect(label.hwnd, &r);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
}

// Its bitmap scaled to the control, clipped where the window ends.
void OnPicturePaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(hwnd, &ps);
    leaveOutOpaqueLabelsAbove(hwnd, dc);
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

} // namespace

// --- A label ---------------------------------------------------------------

// A label's click is a left press and a release over it, as on the window's
// surface: the system's own (STN_CLICKED) comes with the press, and would
// stand for a press dragged off before the release too.
LRESULT CALLBACK labelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR hidden)
{
    switch (message) {
    case WM_NCHITTEST:
        if (hidden)
            return HTTRANSPARENT;
        break;
    case WM_PAINT:
        if (hidden) {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        break;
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

} // namespace forms::win32
