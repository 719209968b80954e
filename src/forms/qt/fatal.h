#pragma once

#include <string>

namespace forms {

// The one way the program ends on a failure: one line naming the program and
// the cause on stderr, and exit status 1, at once. No further handler runs,
// and nothing is torn down under a toolkit that may itself be broken.
[[noreturn]] void fatal(const std::string& cause);

} // namespace forms
