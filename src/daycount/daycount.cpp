/*
 * Turns a calendar date into the day count the reminder shows, as decimal text.
 */
#include "daycount/daycount.h"

namespace {
constexpr std::chrono::year_month_day targetDate{std::chrono::year{1998}, std::chrono::July, std::chrono::day{3}};
}

std::string DayCountText(std::chrono::year_month_day today)
{
    // The added one makes the target day read 1, the day before 2 and the day after 0.
    const auto dayCount = (std::chrono::sys_days{targetDate} - std::chrono::sys_days{today}).count() + 1;
    return std::to_string(dayCount);
}
