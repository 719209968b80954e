// Where a window's controls stand, in their fonts, and its icons, at the DPI
// of the screen it is on; an auto-sized label fitted to its text.

#include <windows.h>

#include <string>
#include <vector>

#include "forms/win32/faces.h"
#include "forms/win32/fatal.h"
#include "forms/win32/form.h"
#include "forms/win32/procedures.h"

namespace forms::win32 {

void invalidateUnder(HWND control)
{
    RECT r;
    GetWindowRect(control, &r);
    const HWND parent = GetParent(control);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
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

} // namespace forms::win32
