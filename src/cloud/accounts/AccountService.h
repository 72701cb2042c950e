#pragma once
// Accounts: anonymous accounts, accounts linked to a Google or Facebook
// identity, sign-in, coming back with a session token, and deletion; and the
// small identity provider that stands in for those two sign-ins (named
// accounts a player picks or makes in the game's account chooser, and the
// signed, short-lived tokens it hands over).
//
// An identity has a name, unique per provider, and a password, kept as the
// key PasswordHasher derives from it; the hasher runs, off the service
// thread, between CheckBeforeHashing and Handle, which gets the key
// (passwordKey), never the password. A sign-in
// by name and password, or a new identity, gives the install a long-lived
// credential for that identity; with it the install asks for sign-in tokens
// without a password (the silent sign-ins) and lists its identities. Nothing
// lists or signs in an identity without its password or credential.
//
// A provider sign-in links the identity to the session's anonymous account
// when it has none yet, so the player keeps their user id; an identity
// already linked signs in to its account. Runs on the service thread, inside
// the request's unit of the store.

#include "cloud/store/Store.h"
#include "cloud/wire/Message.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tamarind::Cloud {

class RateLimiter;
class TokenSigner;

class AccountService {
public:
    using NowFunction = std::function<std::int64_t()>;
    // New accounts and identities, and wrong passwords, are charged to the
    // limits' requester.
    AccountService(Store& store, const TokenSigner& signer, RateLimiter& limits, NowFunction now);

    // Whether a request's password may be derived at all: its fields are
    // sound and its requester has a wrong password (or a new identity) left.
    // Throws ServiceError, so that a flood of guesses costs no derivation.
    void CheckBeforeHashing(const Request& request);

    // Handles an account or identity-provider request for a session whose
    // signed-in user is sessionUser (changed by sign-in, sign-out and
    // deletion). Returns the answer's fields; throws ServiceError.
    nlohmann::json Handle(const Request& request, std::string& sessionUser, const std::string& passwordKey = {});

private:
    nlohmann::json ListIdentities(const Request& request);
    nlohmann::json CreateIdentity(const Request& request, const std::string& passwordKey);
    nlohmann::json IdentityToken(const Request& request, const std::string& passwordKey);
    nlohmann::json Welcome(const IdentityRecord& identity) const;
    nlohmann::json IdentityJson(const IdentityRecord& identity) const;
    std::string IdentityTokenOf(const IdentityRecord& identity) const;
    std::optional<IdentityRecord> Credited(const std::string& provider, std::string_view credential) const;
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
inline constexpr std::int64_t InstallCredentialLifetimeMillis = 365LL * 24 * 3600 * 1000;

// A password's length in bytes.
inline constexpr std::size_t MinPasswordBytes = 6;
inline constexpr std::size_t MaxPasswordBytes = 1024;

} // namespace Tamarind::Cloud
