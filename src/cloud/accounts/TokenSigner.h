#pragma once
// Signed tokens: a JSON set of claims and an Ed25519 signature of them
// (libsodium's crypto_sign), as "base64url(claims).base64url(signature)".
// The service signs the sign-in tokens of its identity provider and the
// session tokens that let a client come back as the same user; a token
// checks out only with the service's own key, so one cannot be made or
// changed elsewhere. Tokens are secrets: nothing here logs them.

#include "cloud/accounts/SecretFile.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <string_view>

namespace Tamarind::Cloud {

class TokenSigner {
public:
    // The key pair comes from a 32-byte seed.
    explicit TokenSigner(const SecretKey& seed);
    ~TokenSigner();

    std::string Sign(const nlohmann::json& claims) const;
    // The claims of a token this signer made, after checking the signature
    // and that claims "kind" is kind and "exp" (Unix milliseconds) is after
    // nowMillis. Throws ServiceError(Unauthenticated): "not valid" for a
    // forged or malformed token, "expired" for an old one.
    nlohmann::json Verify(std::string_view token, std::string_view kind, std::int64_t nowMillis) const;

private:
    std::array<std::uint8_t, 32> publicKey{};
    std::array<std::uint8_t, 64> secretKey{};
};

inline constexpr const char* InvalidTokenText = "The sign-in token is not valid.";
inline constexpr const char* ExpiredTokenText = "The sign-in token has expired.";

} // namespace Tamarind::Cloud
