#pragma once
// A calendar date and time without a zone, counted in ticks: 100-nanosecond
// units since midnight of 1 January of year 1. Stored dates keep exactly this
// count, so the stored form is stable across zones and versions.

#include "engine/Clock.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace Tamarind {

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 31 Dec 9999, last tick

    constexpr DateTime() = default; // the smallest date-time
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    // None when ticks lie outside MinValue..MaxValue.
    static constexpr std::optional<DateTime> FromTicks(std::int64_t ticks)
    {
        if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks);
    }
    // Midnight plus the given time of day; fields out of range are clamped
    // into the calendar.
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // The local date and time of an instant, in the zone of the process.
    static DateTime Local(Engine::WallTime instant);
    static DateTime LocalNow(const Engine::Clock& clock) { return Local(clock.WallNow()); }

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const; // 1..12
    int Day() const;   // 1..31

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    std::int64_t ticks = 0;
};

} // namespace Tamarind
