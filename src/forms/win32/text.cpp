#include "forms/win32/text.h"

#include <windows.h>

#include "forms/win32/fatal.h"

namespace forms::win32 {

std::wstring wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = checked(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), nullptr, 0),
                               "a text that is not UTF-8");
    std::wstring text(size_t(length), L'\0');
    checked(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), int(utf8.size()), text.data(), length),
            "a text that is not UTF-8");
    return text;
}

} // namespace forms::win32
