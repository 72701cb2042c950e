#pragma once
// SecretBox: the device's protected key store for the few secrets the game
// keeps at rest (the provider token of the stored sign-in). A secret is
// sealed with crypto_secretbox under a key that lives in a file of its own
// in the data folder, readable by its owner only (0600) and made from the
// system's random source on first use; no key is built into the program, so
// the preference store alone gives nothing away.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tamarind::Platform {

struct SecretBoxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SecretBox {
public:
    explicit SecretBox(std::filesystem::path keyFile) : keyFile(std::move(keyFile)) {}

    // The sealed form as text (a fresh nonce each time). Throws
    // SecretBoxError when the key cannot be read or made.
    std::string Seal(std::string_view secret) const;
    // The secret back; none for text that is not a sealed form, was altered,
    // or was sealed under another key (also when no key file exists yet).
    std::optional<std::string> Open(std::string_view sealed) const;

    // The box of the installed services' data folder; throws SecretBoxError
    // when no data folder is installed.
    static SecretBox ForDataFolder();
    static constexpr const char* KeyFileName = "secrets.key";

private:
    std::filesystem::path keyFile;
};

} // namespace Tamarind::Platform
