// Under Wine: a window's timer stopped while one of its ticks already waits
// in the queue. KillTimer leaves such a tick where it is (Windows makes it
// while the program is busy; Wine only when the queue is read, and drops it
// with the timer, so it is posted here as Windows would have left it). The
// tick, and anything after it, must do nothing.
//
// Prints each handler fired after the stop and exits 1 if there was one.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/toolkit.h"
#include "forms/win32/form.h"

namespace {

const forms::Form frmTicking{
    .description{
        .name = "frmTicking",
        .caption = "Ticking",
        .icon = "about",
        .client{.width = 3000, .height = 1500},
        .controls{forms::Timer{.name = "tmrTick", .interval = 50}},
    },
};

} // namespace

int main()
{
    std::vector<std::string> fired;
    const auto toolkit = forms::makeToolkit();
    const auto loaded = toolkit->build(frmTicking, {.fire = [&](const std::string& handler) { fired.push_back(handler); }, .closedByUser = [] {}});
    toolkit->startTimers(*loaded);
    toolkit->stopTimers(*loaded);
    for (const auto& [id, timer] : loaded->timers)
        PostMessageW(loaded->hwnd, WM_TIMER, id, 0);

    // Twenty intervals, long enough for a timer started again to tick.
    const DWORD until = GetTickCount() + 20 * 50;
    MSG message;
    for (DWORD now = GetTickCount(); int(until - now) > 0; now = GetTickCount()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, until - now, QS_ALLINPUT);
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    for (const auto& handler : fired)
        std::printf("fired after the stop: %s\n", handler.c_str());
    return fired.empty() ? 0 : 1;
}
