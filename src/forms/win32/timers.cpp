// A window's timers: Windows' timers, each re-armed for the next tick on
// the grid counted from the load, on the performance counter.

#include "forms/win32/timers.h"

#include <algorithm>

#include "forms/win32/fatal.h"
#include "forms/win32/form.h"

namespace forms::win32 {

PerformanceClock::time_point PerformanceClock::now() noexcept
{
    // Neither call fails on a Windows this program runs on.
    LARGE_INTEGER count{}, perSecond{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&perSecond);
    const auto rest = count.QuadPart % perSecond.QuadPart; // below the frequency: times 10^9 fits
    return time_point(std::chrono::seconds(count.QuadPart / perSecond.QuadPart) +
                      duration(rest * 1'000'000'000 / perSecond.QuadPart));
}

namespace {

// The next tick is armed for when it is due, counted from the load, not from
// this one: a periodic timer is re-armed as its message is handled, and
// would drift later by as long as that takes, tick after tick.
void arm(HWND hwnd, UINT_PTR id, const ScheduledTimer& timer)
{
    using namespace std::chrono;
    const auto wait = ceil<milliseconds>(timer.due - PerformanceClock::now());
    checked(SetTimer(hwnd, id, UINT(std::max<milliseconds::rep>(wait.count(), USER_TIMER_MINIMUM)), nullptr), "cannot start a timer");
}

} // namespace

void tick(LoadedForm& f, UINT_PTR id)
{
    const auto it = f.timers.find(id);
    if (it == f.timers.end() || !it->second.running)
        return;
    auto& timer = it->second;
    const auto now = PerformanceClock::now();
    if (now + std::chrono::milliseconds(1) < timer.due) {
        arm(f.hwnd, id, timer); // early, as a coarse system clock may be
        return;
    }
    while (timer.due <= now + std::chrono::milliseconds(1))
        timer.due += timer.interval;
    arm(f.hwnd, id, timer);
    f.events.fire(timer.handler);
}

void startTimers(LoadedForm& form)
{
    const auto now = PerformanceClock::now();
    for (auto& [id, timer] : form.timers) {
        timer.due = now + timer.interval;
        timer.running = true;
        arm(form.hwnd, id, timer);
    }
}

void stopTimers(LoadedForm& form)
{
    // A timer already gone is stopped all the same. KillTimer leaves a tick
    // already queued where it is: the mark makes it do nothing.
    for (auto& [id, timer] : form.timers) {
        timer.running = false;
        KillTimer(form.hwnd, id);
    }
}

} // namespace forms::win32
