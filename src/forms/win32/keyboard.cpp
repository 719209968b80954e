// The keyboard of the program's windows, before a message is dispatched.

#include <windows.h>

#include <algorithm>

#include "forms/win32/form.h"
#include "forms/win32/keyboard.h"
#include "forms/win32/procedures.h"

namespace forms::win32 {

bool handleKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const HWND window = GetAncestor(message.hwnd, GA_ROOT);
    wchar_t className[32]{};
    GetClassNameW(window, className, 32);
    auto* f = lstrcmpW(className, formClass) == 0 ? formOf(window) : nullptr;
    if (!f)
        return false;
    // The keyboard is in use: the focus mark is shown from now on, where
    // Windows hides it until then (the dialog manager would say so, but
    // the keys are not its). Answers nothing.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if (message.wParam != VK_TAB && message.wParam != VK_RETURN)
        return false;
    const HWND focus = GetFocus();
    if (message.wParam == VK_RETURN) {
        wchar_t focusClass[16]{};
        GetClassNameW(focus, focusClass, 16);
        if (lstrcmpiW(focusClass, L"BUTTON") != 0)
            return false;
        if (!(message.lParam & (1 << 30))) // not a key held down
            SendMessageW(focus, BM_CLICK, 0, 0); // answers nothing
        return true;
    }
    if (f->tabOrder.empty())
        return true;
    auto at = std::find(f->tabOrder.begin(), f->tabOrder.end(), focus);
    const bool back = GetKeyState(VK_SHIFT) < 0;
    std::size_t i = at == f->tabOrder.end() ? 0 : std::size_t(at - f->tabOrder.begin());
    i = back ? (i + f->tabOrder.size() - 1) % f->tabOrder.size() : (at == f->tabOrder.end() ? 0 : (i + 1) % f->tabOrder.size());
    SetFocus(f->tabOrder[i]); // answers the control that had the focus
    return true;
}

} // namespace forms::win32
