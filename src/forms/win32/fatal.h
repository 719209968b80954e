#pragma once

#include <string>

#include "forms/program.h"

namespace forms::win32 {

// Ends the program with the cause and the system's own words for the last
// error of a Win32 call.
[[noreturn]] void failed(const std::string& what);

// The result of a Win32 call that must not fail, passed on.
template <typename Result>
Result checked(Result result, const char* what)
{
    if (!result)
        failed(what);
    return result;
}

} // namespace forms::win32
