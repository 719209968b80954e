// Where a window's controls stand, in their fonts, and its icons, at the DPI
// of the screen it is on; a label sized to its text fitted to it.

#include <windows.h>

#include <string>
#include <vector>

#include "forms/win32/faces.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/layout.h"

namespace forms::win32 {

void invalidateUnder(HWND control)
{
    RECT r;
    checked(GetWindowRect(control, &r), "cannot read where a control stands");
    const HWND parent = GetParent(control);
    // Answers the offset it moved by, which may be 0: nothing to tell a failure by.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    checked(RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN), "cannot redraw a window");
}

namespace {

void fitToText(HWND label)
{
    // Both answer a length, 0 for an empty caption: nothing to tell a failure by.
    const int length = GetWindowTextLengthW(label);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);
    const HDC dc = checked(GetDC(label), "cannot measure a label");
    const HGDIOBJ before = checked(SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0))),
                                   "cannot measure a label");
    RECT r{0, 0, 0, 0};
    checked(DrawTextW(dc, text.c_str(), length, &r, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE), "cannot measure a label");
    SelectObject(dc, before);
    checked(ReleaseDC(label, dc), "cannot measure a label");
    invalidateUnder(label);
    checked(SetWindowPos(label, nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE), "cannot size a label");
    invalidateUnder(label);
}

} // namespace

void layOut(LoadedForm& form, UINT dpi)
{
    form.dpi = dpi;
    const auto px = [dpi](Twips twips) { return pixels(twips, dpi); };
    std::vector<Gdi<HFONT>> fonts;
    for (const auto& control : form.placed) {
        checked(SetWindowPos(control.hwnd, nullptr, px(control.rect.left), px(control.rect.top), px(control.rect.width),
                             px(control.rect.height), SWP_NOZORDER | SWP_NOACTIVATE),
                "cannot place a control");
        if (control.drawsText) {
            fonts.push_back(control.font ? makeFont(*control.font, dpi) : defaultFont(dpi));
            SendMessageW(control.hwnd, WM_SETFONT, WPARAM(fonts.back().get()), TRUE); // answers nothing
        }
        if (control.fitsText)
            fitToText(control.hwnd);
    }
    form.fonts = std::move(fonts); // the old ones once nothing is written in them

    const auto icon = [&](int metric) {
        const int size = GetSystemMetricsForDpi(metric, dpi);
        return Icon(static_cast<HICON>(checked(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(form.icon), IMAGE_ICON, size, size, 0),
                                               "cannot load an icon")));
    };
    Icon big = icon(SM_CXICON), small = icon(SM_CXSMICON);
    // Each answers the icon it replaces, none at first: nothing to tell a failure by.
    SendMessageW(form.hwnd, WM_SETICON, ICON_BIG, LPARAM(big.get()));
    SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, LPARAM(small.get()));
    form.bigIcon = std::move(big);
    form.smallIcon = std::move(small);
}

SIZE framedSize(HWND hwnd, const LoadedForm& form)
{
    RECT outer, client;
    checked(GetWindowRect(hwnd, &outer), "cannot read where a window stands");
    checked(GetClientRect(hwnd, &client), "cannot read a window's size");
    const auto& wanted = form.form->description.client;
    return {outer.right - outer.left + pixels(wanted.width, form.dpi) - client.right,
            outer.bottom - outer.top + pixels(wanted.height, form.dpi) - client.bottom};
}

void fitToClientArea(HWND hwnd, const LoadedForm& form)
{
    const SIZE size = framedSize(hwnd, form);
    checked(SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE), "cannot size a window");
}

void refitToText(const LoadedForm& form, HWND label)
{
    for (const auto& control : form.placed)
        if (control.hwnd == label && control.fitsText)
            fitToText(label);
}

} // namespace forms::win32
