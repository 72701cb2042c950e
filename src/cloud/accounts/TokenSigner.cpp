/*
 * Turns JSON claims into signed text and back. Sign dumps the claims once, then signs and encodes
 * those same bytes; Verify checks the signature over the decoded bytes, so the order of keys in
 * the JSON does not matter. Only bytes that pass are parsed, and then kind and expiry are tested.
 * The key pair is set in the constructor and stays unchanged until the destructor.
 */
#include "cloud/accounts/TokenSigner.h"

#include "cloud/wire/Base64.h"
#include "cloud/wire/ServiceError.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// A token longer than this is not one of ours and is not even decoded.
constexpr std::size_t MaxTokenBytes = 4096;

[[noreturn]] void Invalid() { throw ServiceError(ErrorCode::Unauthenticated, InvalidTokenText); }
} // namespace

TokenSigner::TokenSigner(const SecretKey& seed)
{
    if (sodium_init() < 0) throw ServiceError(ErrorCode::Internal, "The signing library is not available.");
    // The same seed gives the same pair, so tokens stay valid over a restart as long as the seed
    // is kept.
    crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
}

TokenSigner::~TokenSigner() { sodium_memzero(secretKey.data(), secretKey.size()); }

std::string TokenSigner::Sign(const json& claims) const
{
    auto payload = claims.dump();
    std::array<std::uint8_t, crypto_sign_BYTES> signature{};
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const std::uint8_t*>(payload.data()),
                         payload.size(), secretKey.data());
    return EncodeBase64(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size(), Base64Kind::UrlSafe) +
           "." + EncodeBase64(signature.data(), signature.size(), Base64Kind::UrlSafe);
}

json TokenSigner::Verify(std::string_view token, std::string_view kind, std::int64_t nowMillis) const
{
    if (token.size() > MaxTokenBytes) Invalid();
    auto dot = token.find('.');
    if (dot == std::string_view::npos) Invalid();
    auto payload = DecodeBase64(token.substr(0, dot), Base64Kind::UrlSafe);
    auto signature = DecodeBase64(token.substr(dot + 1), Base64Kind::UrlSafe);
    // The size must be right here, because the verify call takes a bare pointer and reads
    // crypto_sign_BYTES from it.
    if (!payload || !signature || signature->size() != crypto_sign_BYTES) Invalid();
    if (crypto_sign_verify_detached(signature->data(), payload->data(), payload->size(), publicKey.data()) != 0)
        Invalid();
    // With exceptions off, text that is not JSON gives a discarded value, which is_object() then
    // refuses.
    json claims = json::parse(payload->begin(), payload->end(), nullptr, false);
    if (!claims.is_object() || claims.value("kind", "") != kind || !claims.contains("exp") ||
        !claims["exp"].is_number_integer())
        Invalid();
    // The moment itself is too late: with exp 1000 a token passes at 999 and has expired at 1000.
    if (claims["exp"].get<std::int64_t>() <= nowMillis)
        throw ServiceError(ErrorCode::Unauthenticated, ExpiredTokenText);
    return claims;
}

} // namespace Tamarind::Cloud
