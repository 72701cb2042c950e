#pragma once
// The one clock of the game: wall time (with the zone from TZ) and a monotonic
// time for time-outs. Frame time lives in FrameTime; it is stepped by the
// frame loop from the same source.
//
// Everything that waits or sleeps, the worker threads and the embedded cloud
// included, goes through a Clock, so a VirtualClock makes minutes of play take
// a test a moment and repeats a run exactly.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>

namespace Tamarind::Engine {

using WallTime = std::chrono::system_clock::time_point;
using Duration = std::chrono::nanoseconds;

class Clock {
public:
    virtual ~Clock() = default;
    // Time since an arbitrary start; never goes back, unaffected by SetWall.
    virtual Duration Monotonic() const = 0;
    // The current instant (UTC); local fields come from LocalFields().
    virtual WallTime WallNow() const = 0;
    // Blocks the calling thread for d of this clock's time.
    virtual void SleepFor(Duration d) = 0;
    // Blocks until Monotonic() reaches deadline, or returns early once stop
    // is requested (so a sleeping worker can be ended at once). An absolute
    // deadline lets others tell exactly when the sleeper is due. True when
    // the deadline was reached.
    virtual bool SleepUntil(Duration deadline, std::stop_token stop)
    {
        auto now = Monotonic();
        if (deadline > now) SleepFor(deadline - now);
        return !stop.stop_requested();
    }

    double MonotonicSeconds() const { return std::chrono::duration<double>(Monotonic()).count(); }
};

// The machine's own clock.
class SystemClock final : public Clock {
public:
    Duration Monotonic() const override;
    WallTime WallNow() const override;
    void SleepFor(Duration d) override;
    bool SleepUntil(Duration deadline, std::stop_token stop) override;

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// A clock that only moves when told to. Sleepers wake when Advance passes
// their deadline.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(WallTime wallStart);
    Duration Monotonic() const override;
    WallTime WallNow() const override;
    void SleepFor(Duration d) override;
    bool SleepUntil(Duration deadline, std::stop_token stop) override;

    void Advance(Duration d);
    void SetWall(WallTime now);
    // Number of threads blocked in SleepFor right now.
    int Sleepers() const;

private:
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    Duration monotonic{0};
    WallTime wall;
    int sleepers = 0;
};

// Calendar fields of an instant in the local zone (TZ).
struct LocalFields {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int weekday = 4; // 0 Sunday
    int dayOfYear = 0;
    long utcOffsetSeconds = 0;
};
LocalFields ToLocal(WallTime t);
// Interprets the fields as local time in the current zone.
WallTime FromLocal(const LocalFields& f);
// Parses "2026-03-10T18:40:30" as local time; false when malformed.
bool ParseLocalTime(const std::string& text, WallTime& out);
std::string FormatLocalTime(WallTime t);

} // namespace Tamarind::Engine
