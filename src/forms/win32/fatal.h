#pragma once

#include <string>

namespace forms::win32 {

// The one way the program ends on a failure: one line naming the program and
// the cause, on stderr where there is one and in a message box where there
// is not, and exit status 1, at once.
[[noreturn]] void fatal(const std::string& cause);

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
