#include "forms/win32/fatal.h"

#include <windows.h>

namespace forms {

namespace {

// Answers whether it was destroyed: a window owned by one destroyed before
// it is gone already, which is all that is wanted.
BOOL CALLBACK destroy(HWND window, LPARAM)
{
    DestroyWindow(window);
    return TRUE;
}

} // namespace

// On stderr where there is one, in a message box where there is not. The
// program is ending: before the box, whose message loop would deliver the
// windows' ticks and clicks to their handlers (a blink, an About window, the
// minute's end closing the box), the windows go, as they do at the end.
void fatal(const std::string& cause)
{
    const std::string line = std::string(VORNA_INTERNAL_NAME) + ": " + cause + "\n";
    DWORD written = 0;
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE || !WriteFile(err, line.data(), DWORD(line.size()), &written, nullptr)) {
        EnumThreadWindows(GetCurrentThreadId(), destroy, 0);
        MessageBoxA(nullptr, line.c_str(), VORNA_PRODUCT_NAME, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
    }
    ExitProcess(1);
}

namespace win32 {

void failed(const std::string& what)
{
    const DWORD error = GetLastError();
    // Some calls fail without setting an error: the system's words for none
    // would say the operation succeeded.
    if (error == ERROR_SUCCESS)
        fatal(what + ": Windows gave no reason");
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                   reinterpret_cast<char*>(&text), 0, nullptr);
    std::string why = text ? text : "error " + std::to_string(error);
    LocalFree(text);
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == ' ' || why.back() == '.'))
        why.pop_back();
    fatal(what + ": " + why);
}

} // namespace win32

} // namespace forms
