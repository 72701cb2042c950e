/*
 * Converts between calendar fields and the tick count through std::chrono's day arithmetic.
 * FromFields turns clamped fields into days since Epoch plus a time of day; Local takes its whole
 * seconds from there and adds the sub-second ticks. Year, Month and Day go the other way through
 * Civil.
 */
#include "core/time/DateTime.h"

#include <algorithm>
#include <chrono>

namespace Tamarind {
namespace {

using namespace std::chrono;

// Day 0 of the tick count.
constexpr sys_days Epoch = sys_days(year(1) / January / 1);

// The integer division drops the time of day: every tick of 1 January of year 1 gives day 0.
year_month_day Civil(std::int64_t ticks) { return year_month_day(Epoch + days(ticks / DateTime::TicksPerDay)); }

} // namespace

DateTime DateTime::FromFields(int y, int m, int d, int hour, int minute, int second)
{
    y = std::clamp(y, 1, 9999);
    m = std::clamp(m, 1, 12);
    // Needs the clamped year and month, as the last day depends on both: 31 February 2023 becomes
    // the 28th.
    auto lastDay = (year(y) / month(static_cast<unsigned>(m)) / std::chrono::last).day();
    d = std::clamp(d, 1, static_cast<int>(static_cast<unsigned>(lastDay)));
    auto date = sys_days(year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d)));
    // At most 86,399, so the time never spills into the next day.
    std::int64_t seconds = std::clamp(hour, 0, 23) * 3600 + std::clamp(minute, 0, 59) * 60 + std::clamp(second, 0, 59);
    return DateTime((date - Epoch).count() * TicksPerDay + seconds * TicksPerSecond);
}

DateTime DateTime::Local(Engine::WallTime instant)
{
    auto f = Engine::ToLocal(instant);
    auto whole = DateTime::FromFields(f.year, f.month, f.day, f.hour, f.minute, f.second);
    // Sub-second part of the instant; zone offsets are whole seconds.
    auto since = instant.time_since_epoch();
    // floor, not truncation, keeps the fraction positive before 1970: -0.3 s floors to -1 s and
    // leaves 0.7 s, or 7,000,000 ticks.
    auto fraction = duration_cast<nanoseconds>(since - floor<seconds>(since)).count() / 100;
    return DateTime(whole.ticks + fraction);
}

int DateTime::Year() const { return static_cast<int>(Civil(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(ticks).day())); }

} // namespace Tamarind
