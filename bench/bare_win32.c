/*
 * bare_win32: the floor for a Win32 window, as the bench measures it under
 * Wine: an empty tool window of the reminder's size, shown at once, that
 * ends after a minute.
 */
#include <windows.h>

static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER || message == WM_CLOSE)
        PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

int main(void)
{
    WNDCLASSW window = {0};
    window.lpfnWndProc = procedure;
    window.hInstance = GetModuleHandleW(NULL);
    window.hbrBackground = CreateSolidBrush(RGB(255, 0, 0));
    window.lpszClassName = L"BareWindow";
    RegisterClassW(&window);
    RECT r = {0, 0, 446, 144};
    AdjustWindowRectEx(&r, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_TOOLWINDOW);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, L"BareWindow", L"Bare window", WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT,
                                CW_USEDEFAULT, r.right - r.left, r.bottom - r.top, NULL, NULL, window.hInstance, NULL);
    ShowWindow(hwnd, SW_SHOW);
    SetTimer(hwnd, 1, 60000, NULL);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
