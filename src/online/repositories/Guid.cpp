#include "online/repositories/Guid.h"

#include "core/common/Common.h"

#include <fmt/format.h>

#include <cstdint>

namespace Tamarind::Guid {

std::string NewGuid()
{
    std::uint64_t high = Common::Random().NextSeed();
    std::uint64_t low = Common::Random().NextSeed();
    high = (high & ~0xF000ull) | 0x4000ull;                          // version 4
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);            // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

} // namespace Tamarind::Guid
