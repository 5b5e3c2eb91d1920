// A calendar date as the user's locale writes it in short (its LC_TIME category, from the environment), in local
// time. Without a locale of the user's own (none named, C or POSIX, or one this system does not have) the date is
// written year-month-day, which no reader can take for another date.
#pragma once

#include <chrono>
#include <string>

namespace Orvo {

std::string ShortDate(std::chrono::system_clock::time_point when);

}  // namespace Orvo
