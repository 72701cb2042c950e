/*
 * Limits how often things may be done, with token buckets per connection and per address and a
 * daily count per user. SetRequester stores who is asking, and Allows and Charge then work on that
 * requester, so it has to be called before them whenever the requester changes. Buckets are
 * refilled when looked at, from the time passed, so no timer is needed. ChargeUser is separate: it
 * takes the user id as an argument and uses no bucket.
 */
#include "cloud/rules/RateLimiter.h"

#include "cloud/wire/ServiceError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Tamarind::Cloud {

namespace {
// Past this many addresses with a bucket, the full ones (nothing to remember) go.
constexpr std::size_t PruneAddressesAt = 10'000;

const char* What(Rate rate)
{
    switch (rate) {
    case Rate::NewAccount: return "new accounts";
    case Rate::NewIdentity: return "new sign-in accounts";
    case Rate::FailedPassword: return "wrong passwords";
    case Rate::NewRecord: return "new records";
    }
    return "requests";
}

double Refilled(const RateLimit& limit, double tokens, std::int64_t elapsedMillis)
{
    // With 6 a minute and a burst of 10, 2 tokens after 30,000 ms become 2 + 30,000 * 6 / 60,000 =
    // 5. A clock that went back counts as no time passed, so it takes no tokens away.
    return std::min(limit.Burst, tokens + static_cast<double>(std::max<std::int64_t>(elapsedMillis, 0)) *
                                              limit.PerMinute / 60'000.0);
}
} // namespace

void RateLimiter::SetRequester(std::uintptr_t key, std::string from)
{
    connection = key;
    address = std::move(from);
}

void RateLimiter::Forget(std::uintptr_t key)
{
    // Drops this connection's buckets for every rate. The address buckets stay, so connecting
    // again does not refill them.
    std::erase_if(connections, [key](auto& entry) { return entry.first.second == key; });
}

const RateLimit& RateLimiter::LimitOf(Rate rate, bool perAddress) const
{
    switch (rate) {
    case Rate::NewAccount: return perAddress ? limits.NewAccountPerAddress : limits.NewAccountPerConnection;
    case Rate::NewIdentity: return perAddress ? limits.NewIdentityPerAddress : limits.NewIdentityPerConnection;
    case Rate::FailedPassword: return perAddress ? limits.FailedPasswordPerAddress : limits.FailedPasswordPerConnection;
    case Rate::NewRecord: break; // counted a user and a day (ChargeUser)
    }
    return limits.NewAccountPerConnection;
}

RateLimiter::Bucket* RateLimiter::Fill(Rate rate, bool perAddress)
{
    // A null result means that no limit applies: the address is unknown or listed as trusted. The
    // connection bucket is still kept for such a requester.
    if (perAddress && (address.empty() || limits.TrustedAddresses.contains(address))) return nullptr;
    auto& limit = LimitOf(rate, perAddress);
    auto t = now();
    // Runs before the lookup, so the pointer returned below cannot be to an erased entry. A full
    // bucket can go because a new one starts full as well.
    if (perAddress && addresses.size() > PruneAddressesAt)
        std::erase_if(addresses, [&](auto& entry) {
            return Refilled(LimitOf(entry.first.first, true), entry.second.tokens, t - entry.second.at) >=
                   LimitOf(entry.first.first, true).Burst;
        });
    Bucket fresh{limit.Burst, t};
    // try_emplace leaves an existing bucket as it is; fresh is used only for a key not seen
    // before.
    auto& bucket = perAddress ? addresses.try_emplace({rate, address}, fresh).first->second
                              : connections.try_emplace({rate, connection}, fresh).first->second;
    bucket.tokens = Refilled(limit, bucket.tokens, t - bucket.at);
    bucket.at = t;
    return &bucket;
}

bool RateLimiter::Allows(Rate rate)
{
    // Takes no token, so asking has no cost. Less than one whole token is a no: 0.99 is refused.
    for (bool perAddress : {false, true})
        if (auto* bucket = Fill(rate, perAddress); bucket && bucket->tokens < 1) return false;
    return true;
}

void RateLimiter::Charge(Rate rate)
{
    // Both buckets are checked before either pays, so a refusal by the address costs the
    // connection nothing. The second Fill changes only the address map, so the first pointer stays
    // valid.
    Bucket* buckets[2] = {Fill(rate, false), Fill(rate, true)};
    for (bool perAddress : {false, true}) {
        auto* bucket = buckets[perAddress];
        if (!bucket || bucket->tokens >= 1) continue;
        auto& limit = LimitOf(rate, perAddress);
        // The time until one whole token is there, rounded up: 0.25 tokens at 6 a minute need 0.75
        // * 60 / 6 = 7.5, so 8 s. The test avoids a division by zero.
        auto wait = limit.PerMinute > 0 ? std::ceil((1 - bucket->tokens) * 60 / limit.PerMinute) : 0;
        throw ServiceError(ErrorCode::TooMany, fmt::format("Too many {} from this {}; try again in {} s.", What(rate),
                                                           perAddress ? "address" : "connection", wait));
    }
    for (auto* bucket : buckets)
        if (bucket) bucket->tokens -= 1;
}

void RateLimiter::ChargeUser(Rate rate, const std::string& userId)
{
    constexpr std::int64_t DayMillis = 86'400'000;
    auto t = now();
    // Days are fixed blocks of the clock, not the last 24 hours, so the whole allowance is back as
    // soon as the next block begins.
    auto day = t / DayMillis;
    // Yesterday's counts are nothing to remember.
    if (users.size() > PruneAddressesAt) std::erase_if(users, [day](auto& entry) { return entry.second.day != day; });
    auto& count = users[{rate, userId}];
    if (count.day != day) count = {day, 0};
    // Tested before counting: with a limit of 20 the 20th record passes and the 21st is refused. A
    // refusal does not raise the count.
    if (count.count >= limits.NewRecordsPerUserPerDay) {
        // Adding 999 rounds up to whole seconds: 1,500 ms left give 2 s, so a retry after that
        // time falls in the next day.
        auto wait = ((day + 1) * DayMillis - t + 999) / 1000;
        throw ServiceError(ErrorCode::TooMany,
                           fmt::format("Too many {} from this user today ({} a day); try again in {} s.", What(rate),
                                       limits.NewRecordsPerUserPerDay, wait));
    }
    ++count.count;
}

} // namespace Tamarind::Cloud
