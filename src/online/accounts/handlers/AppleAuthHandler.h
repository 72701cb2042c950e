#pragma once
// AppleAuthHandler: the Apple sign-in path. Its connect button is always
// hidden and this platform has no Apple sign-in, so a link reports an
// unsuccessful result and a start-up with a stored Apple result completes
// at once (the cloud keeps the player signed in). The nonce functions make the raw
// nonce of an Apple login and the SHA-256 form the login receives.

#include "online/accounts/handlers/AuthHandler.h"

#include <string>

namespace Tamarind::UserManagement::ConnectViews {

class AppleAuthHandler : public Handlers::AuthHandler {
public:
    // 64 characters, as Apple's nonce rules allow (there is no "W").
    static constexpr std::string_view NonceCharacters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr int NonceLength = 32;

    void Register(ResultCallback resultCallback) override;
    Engine::Task<void> SignIn(AuthResult lastLoginInfo) override;
    void Logout(AuthResult) override {}

    // length characters of NonceCharacters from the secure random source;
    // throws std::invalid_argument for a length of 0 or less.
    static std::string GenerateRandomString(int length);
    // The SHA-256 of the nonce's UTF-8 bytes as 64 lower-case hex digits.
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

private:
    void OnLoginError(const std::string& error);

    ResultCallback resultHandler;
};

} // namespace Tamarind::UserManagement::ConnectViews
