#pragma once

// Inside the Win32 adapter: a window's timers, which tick on a grid counted
// from the load, on Windows' monotonic clock (timers.cpp).

#include <windows.h>

#include <chrono>
#include <string>

namespace forms {

struct LoadedForm;

namespace win32 {

// Windows' monotonic clock, the performance counter. The C++ library's steady
// clock is, in this runtime, the wall clock, which jumps when the system time
// is set; the POSIX layer that would give it a monotonic one brings in thread
// and time-setting functions the program never calls.
struct PerformanceClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<PerformanceClock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept;
};

// A window's timer as Windows runs it: the handler it fires, its interval,
// when it is next due, and whether it runs.
struct ScheduledTimer {
    std::string handler;
    std::chrono::milliseconds interval;
    PerformanceClock::time_point due; // the next tick: load + k x interval
    bool running = false; // a tick already queued when it was stopped does nothing
};

// Starts a window's timers, each to tick every interval from now.
void startTimers(LoadedForm& form);

// Stops them; a tick of theirs already in the queue then does nothing.
void stopTimers(LoadedForm& form);

// A window's WM_TIMER: fires the timer's handler where it is due.
void tick(LoadedForm& form, UINT_PTR id);

} // namespace win32

} // namespace forms
