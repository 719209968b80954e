#include "forms/win32/fatal.h"

#include <windows.h>

namespace forms {

// On stderr where there is one, in a message box where there is not.
void fatal(const std::string& cause)
{
    const std::string line = std::string(VORNA_INTERNAL_NAME) + ": " + cause + "\n";
    DWORD written = 0;
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE || !WriteFile(err, line.data(), DWORD(line.size()), &written, nullptr))
        MessageBoxA(nullptr, line.c_str(), VORNA_PRODUCT_NAME, MB_OK | MB_ICONERROR);
    ExitProcess(1);
}

namespace win32 {

void failed(const std::string& what)
{
    const DWORD error = GetLastError();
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
