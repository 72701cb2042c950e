#pragma once
// Push keys: 20 characters, 8 from the creation time in milliseconds and 12
// random, in an alphabet whose byte order is its value order, so keys sort
// by time of creation. Keys made in the same millisecond count up from the
// previous one's random part, so they too sort in the order they were made.
// Thread-safe.

#include "engine/Clock.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace Tamarind::Platform {

class PushKeyGenerator {
public:
    std::string Next(Engine::WallTime now);

private:
    std::mutex mutex;
    std::int64_t lastMillis = -1;
    std::array<std::uint8_t, 12> lastRandom{};
};

} // namespace Tamarind::Platform
