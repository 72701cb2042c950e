/*
 * Implements real and manually advanced time, and converts between instants and local calendar
 * text. Both clocks measure sleep deadlines on their monotonic time, so a change of wall time does
 * not move them. VirtualClock keeps its two times under one mutex, and Advance wakes the sleepers
 * to check their deadlines again.
 */
#include "engine/Clock.h"

#include <cstdio>
#include <ctime>
#include <thread>

namespace Tamarind::Engine {

Duration SystemClock::Monotonic() const { return std::chrono::steady_clock::now() - start; }
WallTime SystemClock::WallNow() const { return std::chrono::system_clock::now(); }
void SystemClock::SleepFor(Duration d) { std::this_thread::sleep_for(d); }

bool SystemClock::SleepUntil(Duration deadline, std::stop_token stop)
{
    std::mutex m;
    std::condition_variable_any cv;
    std::unique_lock lock(m);
    // Nothing notifies this local condition variable, and the predicate stays false, so only the
    // deadline or a stop ends the wait.
    cv.wait_until(lock, stop, start + deadline, [] { return false; });
    return !stop.stop_requested();
}

VirtualClock::VirtualClock(WallTime wallStart) : wall(wallStart) {}

Duration VirtualClock::Monotonic() const
{
    std::lock_guard lock(mutex);
    return monotonic;
}

WallTime VirtualClock::WallNow() const
{
    std::lock_guard lock(mutex);
    return wall;
}

void VirtualClock::SleepFor(Duration d)
{
    std::unique_lock lock(mutex);
    // Taken under the lock, so an Advance cannot slip in between reading the time and waiting.
    auto deadline = monotonic + d;
    ++sleepers;
    changed.notify_all();
    changed.wait(lock, [&] { return monotonic >= deadline; });
    --sleepers;
}

bool VirtualClock::SleepUntil(Duration deadline, std::stop_token stop)
{
    std::unique_lock lock(mutex);
    ++sleepers;
    changed.notify_all();
    // The result is the predicate's: true once the deadline is reached, even if a stop was
    // requested as well.
    bool slept = changed.wait(lock, stop, [&] { return monotonic >= deadline; });
    --sleepers;
    return slept;
}

// Returns without waiting for the woken threads, which may not have run yet when the caller goes
// on.
void VirtualClock::Advance(Duration d)
{
    {
        std::lock_guard lock(mutex);
        monotonic += d;
        wall += std::chrono::duration_cast<WallTime::duration>(d);
    }
    changed.notify_all();
}

void VirtualClock::SetWall(WallTime now)
{
    std::lock_guard lock(mutex);
    wall = now;
}

int VirtualClock::Sleepers() const
{
    std::lock_guard lock(mutex);
    return sleepers;
}

LocalFields ToLocal(WallTime t)
{
    std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    LocalFields f;
    // The C fields count years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    f.year = tm.tm_year + 1900;
    f.month = tm.tm_mon + 1;
    f.day = tm.tm_mday;
    f.hour = tm.tm_hour;
    f.minute = tm.tm_min;
    f.second = tm.tm_sec;
    f.weekday = tm.tm_wday;
    f.dayOfYear = tm.tm_yday;
    f.utcOffsetSeconds = tm.tm_gmtoff;
    return f;
}

WallTime FromLocal(const LocalFields& f)
{
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

bool ParseLocalTime(const std::string& text, WallTime& out)
{
    LocalFields f;
    char sep = 0;
    int consumed = 0;
    // %n is not counted in the result, so seven means all fields were read. The length check
    // rejects trailing text: "2026-03-10T18:40:30Z" has 20 characters, but 19 are consumed. On
    // failure out is left unchanged.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &f.year, &f.month, &f.day, &sep, &f.hour, &f.minute,
                    &f.second, &consumed) != 7 ||
        (sep != 'T' && sep != ' ') || consumed != static_cast<int>(text.size()))
        return false;
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 || f.second > 60)
        return false;
    out = FromLocal(f);
    return true;
}

// Fractions of a second are dropped and no zone offset is written, so reading the text back needs
// the same zone.
std::string FormatLocalTime(WallTime t)
{
    auto f = ToLocal(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return buf;
}

} // namespace Tamarind::Engine
