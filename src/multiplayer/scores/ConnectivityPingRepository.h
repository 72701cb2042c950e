#pragma once
// ConnectivityPingRepository: the cloud database's idea of the time. It
// writes the server-timestamp placeholder at "pings/<player id>", which the
// server replaces by its own clock, and reads the number back.

#include "core/time/DateTime.h"
#include "engine/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Tamarind {

class ConnectivityPingRepository {
public:
    static constexpr const char* Node = "pings";

    // The node of the player's id at the time of the call.
    ConnectivityPingRepository();

    // A refused or failed write fails the task.
    Engine::Task<void> Ping();
    // Ping, then the stored time as a UTC date-time. A failed ping fails the
    // task; a failed read-back, a missing or unreadable value yields
    // DateTime::MinValue() as a normal result, so callers tell "no time"
    // from "no cloud" by the value alone.
    Engine::Task<DateTime> GetServerTime();

    // Milliseconds since 1970-01-01 UTC as a date-time; none outside the calendar.
    static std::optional<DateTime> FromUnixMilliseconds(std::int64_t milliseconds);

private:
    static Engine::Task<DateTime> PingAndReadBack(std::string path);
    std::string path;
};

} // namespace Tamarind
