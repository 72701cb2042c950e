#pragma once
// A secret key kept in a file of its own, readable by its owner only (0600).
// The first use makes it from the system's random source; no key is ever
// built into the program. Used for the service's signing key and for the
// client's key that seals its stored token.

#include <array>
#include <cstdint>
#include <filesystem>

namespace Tamarind::Cloud {

using SecretKey = std::array<std::uint8_t, 32>;

// Reads the key, or creates the file with a new one. Throws
// ServiceError(Internal) when the file cannot be made, DamagedFileError when
// what is there is not a key.
SecretKey LoadOrCreateSecret(const std::filesystem::path& file);

} // namespace Tamarind::Cloud
