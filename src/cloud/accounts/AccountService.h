#pragma once
// Accounts: anonymous accounts, accounts linked to a Google or Facebook
// identity, sign-in, coming back with a session token, and deletion; and the
// small identity provider that stands in for those two sign-ins (named
// accounts a player picks or makes in the game's account chooser, and the
// signed, short-lived tokens it hands over).
//
// A provider sign-in links the identity to the session's anonymous account
// when it has none yet, so the player keeps their user id; an identity
// already linked signs in to its account. Runs on the service thread, inside
// the request's unit of the store.

#include "cloud/wire/Message.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tamarind::Cloud {

class RateLimiter;
class Store;
class TokenSigner;

class AccountService {
public:
    using NowFunction = std::function<std::int64_t()>;
    // New accounts and identities are charged to the limits' requester.
    AccountService(Store& store, const TokenSigner& signer, RateLimiter& limits, NowFunction now);

    // Handles an account or identity-provider request for a session whose
    // signed-in user is sessionUser (changed by sign-in, sign-out and
    // deletion). Returns the answer's fields; throws ServiceError.
    nlohmann::json Handle(const Request& request, std::string& sessionUser);

private:
    nlohmann::json SignIn(const Request& request, std::string& sessionUser);
    nlohmann::json Signed(const std::string& userId, std::string& sessionUser);
    std::string NewId(std::size_t length) const;

    Store& store;
    const TokenSigner& signer;
    RateLimiter& limits;
    NowFunction now;
};

// How long tokens hold, in milliseconds.
inline constexpr std::int64_t SessionTokenLifetimeMillis = 365LL * 24 * 3600 * 1000;
inline constexpr std::int64_t IdentityTokenLifetimeMillis = 3600LL * 1000;

} // namespace Tamarind::Cloud
