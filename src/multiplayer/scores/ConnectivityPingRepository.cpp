/*
 * Turns the cloud database's clock into a DateTime. A ping writes the timestamp placeholder and
 * reads the same node back; the value found there passes through Milliseconds, which accepts
 * several JSON forms, and then FromUnixMilliseconds, which checks the range. Either step can yield
 * nothing, and that ends as DateTime::MinValue().
 */
#include "multiplayer/scores/ConnectivityPingRepository.h"

#include "core/storage/LSh.h"
#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/CloudDatabaseAccess.h"
#include "platform/cloud/CloudPath.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Tamarind {
namespace {

// 1970-01-01 00:00:00 in date-time ticks.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// So 1,000 ms after the epoch is 621,355,968,000,000,000 + 10,000,000 ticks.
constexpr std::int64_t TicksPerMillisecond = 10'000;

// The stored number as 64-bit milliseconds: an integer, or a whole number
// written as text or as a floating value.
std::optional<std::int64_t> Milliseconds(const nlohmann::json& value)
{
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Both limits lie just inside the 64-bit range, since casting a double beyond it is
        // undefined. NaN fails the comparisons and yields no value; a fraction is cut off towards
        // zero.
        if (d >= -9.2e18 && d <= 9.2e18) return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t out = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The number must fill the whole text: "12x" and an empty text yield no value.
        if (error == std::errc() && end == text.data() + text.size()) return out;
    }
    return std::nullopt;
}

} // namespace

ConnectivityPingRepository::ConnectivityPingRepository() : path(Platform::JoinPath(Node, LSh::UserId())) {}

Engine::Task<void> ConnectivityPingRepository::Ping()
{
    return CloudDatabaseAccess::Database().Reference(path).SetValue(Platform::ServerTimestamp());
}

std::optional<DateTime> ConnectivityPingRepository::FromUnixMilliseconds(std::int64_t milliseconds)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    // Checked before the multiplication, which would otherwise overflow a signed 64-bit integer.
    if (milliseconds > limit || milliseconds < -limit) return std::nullopt;
    std::int64_t ticks = milliseconds * TicksPerMillisecond;
    // Compared by subtraction, so that the sum in the next line cannot overflow at the top. Times
    // before 1970 give negative ticks and are left for FromTicks to judge.
    if (ticks > DateTime::MaxTicks - UnixEpochTicks) return std::nullopt;
    return DateTime::FromTicks(UnixEpochTicks + ticks);
}

Engine::Task<DateTime> ConnectivityPingRepository::GetServerTime() { return PingAndReadBack(path); }

// Static, with the path by value: the repository may be a temporary of the caller.
Engine::Task<DateTime> ConnectivityPingRepository::PingAndReadBack(std::string path)
{
    auto reference = CloudDatabaseAccess::Database().Reference(path);
    // Stands outside the try block, so a failed write reaches the caller as an exception while a
    // failed read does not.
    co_await reference.SetValue(Platform::ServerTimestamp());
    Platform::DataSnapshot snapshot;
    try {
        snapshot = co_await reference.GetValue();
    } catch (const std::exception&) {
        co_return DateTime::MinValue();
    }
    auto milliseconds = Milliseconds(snapshot.Value());
    if (!milliseconds) co_return DateTime::MinValue();
    co_return FromUnixMilliseconds(*milliseconds).value_or(DateTime::MinValue());
}

} // namespace Tamarind
