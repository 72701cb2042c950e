/*
 * Builds the board names from the calendar date alone, so equal dates and suffixes give equal
 * names.
 */
#include "multiplayer/scores/ScoreBoardIds.h"

#include <fmt/format.h>

#include <chrono>

namespace Tamarind {

int ScoreBoardIds::WeekOfYear(DateTime date)
{
    using namespace std::chrono;
    auto today = sys_days(year(date.Year()) / month(static_cast<unsigned>(date.Month())) /
                          day(static_cast<unsigned>(date.Day())));
    auto newYear = sys_days(year(date.Year()) / January / 1);
    int dayOfYear = static_cast<int>((today - newYear).count());
    // c_encoding counts from Sunday 0; the shift makes Monday 0 and Sunday 6.
    int newYearWeekday = static_cast<int>((weekday(newYear).c_encoding() + 6) % 7); // Monday 0
    // With 1 January on a Sunday, that day gives (0 + 6) / 7 + 1 = 1 and the next, a Monday, (1 +
    // 6) / 7 + 1 = 2.
    return (dayOfYear + newYearWeekday) / 7 + 1;
}

ScoreBoardIds ScoreBoardIds::For(DateTime date, std::string_view suffix)
{
    return {fmt::format("alltime{}", suffix), fmt::format("{}_{}_Monthly{}", date.Year(), date.Month(), suffix),
            fmt::format("{}_{}_Weekly{}", date.Year(), WeekOfYear(date), suffix)};
}

} // namespace Tamarind
