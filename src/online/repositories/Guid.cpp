/*
 * Builds a GUID from two random 64-bit halves by overwriting the version and variant bits and
 * printing the rest.
 */
#include "online/repositories/Guid.h"

#include <fmt/format.h>
#include <sodium.h>

#include <cstdint>
#include <stdexcept>

namespace Tamarind::Guid {

std::string NewGuid()
{
    if (sodium_init() < 0) throw std::runtime_error("The system's random source is not available.");
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    randombytes_buf(&high, sizeof high);
    randombytes_buf(&low, sizeof low);
    // Low digits ABCD become 4BCD; in the other half, leading digits FFFF become BFFF.
    high = (high & ~0xF000ull) | 0x4000ull;               // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48); // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

} // namespace Tamarind::Guid
