/*
 * Converts the program's UTF-8 texts to Windows' UTF-16 ones and back. Each conversion asks
 * Windows twice: first for the length of the result, then to fill a string of exactly that length.
 */
#include "forms/win32/text.h"

#include <windows.h>

#include "forms/win32/fatal.h"

namespace forms::win32 {

std::wstring wide(std::string_view utf8)
{
    // Windows refuses an input of length zero, so an empty text is answered here without asking
    // it.
    if (utf8.empty())
        return {};
    // With the error flag set, an invalid byte sequence makes the call fail rather than be
    // replaced, so checked reports it.
    const int length = checked(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0),
                               "a text that is not UTF-8");
    std::wstring text(size_t(length), L'\0');
    checked(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), text.data(), length),
            "a text that is not UTF-8");
    return text;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = checked(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), int(utf16.size()), nullptr, 0, nullptr, nullptr),
                               "a text that is not UTF-16");
    std::string text(size_t(length), '\0');
    checked(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), int(utf16.size()), text.data(), length, nullptr, nullptr),
            "a text that is not UTF-16");
    return text;
}

} // namespace forms::win32
