/*
 * Answers a link request at once with an unsuccessful result, and builds login nonces from
 * libsodium's random bytes and SHA-256. The nonce functions are static and touch no handler state.
 */
#include "online/accounts/handlers/AppleAuthHandler.h"

#include "engine/Log.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Tamarind::UserManagement::ConnectViews {

void AppleAuthHandler::Register(ResultCallback resultCallback)
{
    // Stored before the error is reported, because OnLoginError answers through this member; the
    // callback therefore runs before Register returns.
    resultHandler = std::move(resultCallback);
    OnLoginError("Sign-in with Apple is not available on this device.");
}

Engine::Task<void> AppleAuthHandler::SignIn(AuthResult) { return Engine::CompletedTask(); }

void AppleAuthHandler::OnLoginError(const std::string& error)
{
    Engine::Log::Warning("[AppleAuthHandler] {}", error);
    if (resultHandler) resultHandler(NewResult(AuthType::Apple));
}

std::string AppleAuthHandler::GenerateRandomString(int length)
{
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    // sodium_init returns 1 when the library is already initialised, so repeated calls are fine
    // and a negative value alone means failure.
    if (sodium_init() < 0) throw std::runtime_error("The system's random source is not available.");
    std::string nonce;
    nonce.reserve(length);
    // Bytes of 64 or more are skipped rather than folded, so that every
    // character is equally likely.
    std::array<unsigned char, 16> bytes;
    // On average 64 of 256 byte values are kept, so a batch of 16 yields about 4 characters and a
    // nonce of 32 takes about 8 batches.
    while (static_cast<int>(nonce.size()) < length) {
        randombytes_buf(bytes.data(), bytes.size());
        for (unsigned char b : bytes) {
            if (static_cast<int>(nonce.size()) == length) break;
            if (b < NonceCharacters.size()) nonce += NonceCharacters[b];
        }
    }
    return nonce;
}

std::string AppleAuthHandler::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(rawNonce.data()), rawNonce.size());
    std::string hex;
    // The width of 2 keeps leading zeros: a byte of 10 becomes "0a", so 32 bytes give 64 digits.
    for (unsigned char b : digest) hex += fmt::format("{:02x}", b);
    return hex;
}

} // namespace Tamarind::UserManagement::ConnectViews
