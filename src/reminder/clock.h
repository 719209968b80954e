#pragma once

#include <chrono>

namespace reminder {

// Today's date by the system clock in the local time zone.
std::chrono::year_month_day localToday();

// Where the reminder reads today's date; tests point it elsewhere.
inline std::chrono::year_month_day (*today)() = localToday;

} // namespace reminder
