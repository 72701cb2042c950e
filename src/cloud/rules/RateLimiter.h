#pragma once
// RateLimiter: how often each kind of costly or guessable request may come,
// per connection and per address (docs/cloud.md). Each kind has a bucket for
// every connection and one for every address: a request takes one from both,
// and a bucket refills at its rate up to its burst. A request that finds
// either empty fails TooMany, saying when to try again. New records (word
// reports) are counted a user and a day instead: so many each UTC day of
// the service's clock, whichever connection they come from.
//
// The service points the limiter at the requester before each request, so
// the code that handles it only names the kind:
//     limits.Charge(Rate::FailedPassword);        // after a wrong password
//     if (!limits.Allows(Rate::FailedPassword))   // before checking one at all
// Service thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace Tamarind::Cloud {

enum class Rate { NewAccount, NewIdentity, FailedPassword, NewRecord };

struct RateLimit {
    double Burst = 0;         // at once
    double PerMinute = 0;     // after that
};

struct RateLimits {
    RateLimit NewAccountPerConnection{5, 6}, NewAccountPerAddress{30, 60};
    RateLimit NewIdentityPerConnection{3, 2}, NewIdentityPerAddress{10, 10};
    RateLimit FailedPasswordPerConnection{5, 5}, FailedPasswordPerAddress{20, 20};
    int NewRecordsPerUserPerDay = 20;
    // Addresses with no limit of their own (a proxy in front, a load test);
    // their connections are still limited one by one.
    std::set<std::string> TrustedAddresses;
};

class RateLimiter {
public:
    using NowFunction = std::function<std::int64_t()>; // Unix milliseconds
    RateLimiter(RateLimits limits, NowFunction now) : limits(std::move(limits)), now(std::move(now)) {}

    // Who is asking from now on: a connection's key and its address ("" for
    // one inside the process, which has no address limit).
    void SetRequester(std::uintptr_t connection, std::string address);
    // The connection is gone: its buckets go too.
    void Forget(std::uintptr_t connection);

    // Whether the requester has one of the kind left, taking nothing.
    bool Allows(Rate rate);
    // Takes one; throws ServiceError(TooMany) when the requester has none left.
    void Charge(Rate rate);
    // Takes one of the user's today (Rate::NewRecord); throws
    // ServiceError(TooMany) once the day's are used up.
    void ChargeUser(Rate rate, const std::string& userId);

private:
    struct Bucket {
        double tokens = 0;
        std::int64_t at = 0;
    };
    // The bucket refilled up to now; nullptr when the limit does not apply.
    Bucket* Fill(Rate rate, bool perAddress);
    const RateLimit& LimitOf(Rate rate, bool perAddress) const;

    RateLimits limits;
    NowFunction now;
    std::uintptr_t connection = 0;
    std::string address;
    std::map<std::pair<Rate, std::uintptr_t>, Bucket> connections;
    std::map<std::pair<Rate, std::string>, Bucket> addresses;
    struct DayCount {
        std::int64_t day = 0; // days since 1970, UTC
        int count = 0;
    };
    std::map<std::pair<Rate, std::string>, DayCount> users;
};

} // namespace Tamarind::Cloud
