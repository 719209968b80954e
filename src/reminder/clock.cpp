#include "reminder/clock.h"

#include <ctime>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

namespace reminder {

std::chrono::year_month_day localToday()
{
#ifdef _WIN32
    // The system's own local date: its C library's goes no further back than 1970.
    SYSTEMTIME local{};
    GetLocalTime(&local);
    const auto date = std::chrono::year{local.wYear} / std::chrono::month(local.wMonth) / std::chrono::day(local.wDay);
#else
    // In seconds, as the clock keeps them: year 1 to 9999 all fit, which a
    // nanosecond time point does not.
    timespec now{};
    std::tm local{};
    // A count from a date the clock did not give would be a wrong number shown as if right.
    if (clock_gettime(CLOCK_REALTIME, &now) != 0 || !localtime_r(&now.tv_sec, &local))
        throw std::runtime_error("cannot read today's date from the system clock");
    const auto date = std::chrono::year{local.tm_year + 1900} / std::chrono::month(unsigned(local.tm_mon + 1)) /
                      std::chrono::day(unsigned(local.tm_mday));
#endif
    if (!date.ok())
        throw std::runtime_error("the system clock gives no valid date");
    return date;
}

} // namespace reminder
