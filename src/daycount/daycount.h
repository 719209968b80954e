#pragma once

#include <chrono>
#include <string>

// The days left until 3 July 1998, counted so that the date itself shows 1.
std::string DayCountText(std::chrono::year_month_day today);
