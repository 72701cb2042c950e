#pragma once
// The result of a sign-in, and the stored form of the last successful one
// (local storage keeps it whole as JSON text under the key AuthResult).
//
// The token fields are secrets: their JSON form holds them sealed under the
// device's key (platform/SecretBox.h), so the preference store never sees
// them in the clear. A field stored in the clear by an earlier version is
// still read; one that cannot be unsealed makes the whole record unreadable,
// so it reads as no stored result (and says so in the log).

#include "core/records/AuthType.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Tamarind {

struct AuthResult {
    AuthResult() = default;
    explicit AuthResult(AuthType loginType) : LoginType(loginType) {}

    AuthType LoginType = AuthType::Anonymous;
    // Facebook access token or Apple identity token.
    std::optional<std::string> AccessToken;
    // Facebook user id, Google id token or the raw nonce of an Apple login.
    std::optional<std::string> SocialId;
    // Whether both the provider's login and the cloud sign-in succeeded.
    bool IsSuccess = false;

    bool operator==(const AuthResult&) const = default;
};

// Throws Platform::SecretBoxError when a token cannot be sealed.
void to_json(nlohmann::json& json, const AuthResult& value);
// A missing member keeps its default; a member of the wrong kind, or a token
// that cannot be unsealed, throws.
void from_json(const nlohmann::json& json, AuthResult& value);

} // namespace Tamarind
