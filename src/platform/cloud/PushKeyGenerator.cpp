#include "platform/cloud/PushKeyGenerator.h"

#include <sodium.h>

#include <stdexcept>

namespace Tamarind::Platform {

namespace {
// 64 characters in ascending byte order.
constexpr char Alphabet[] = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
static_assert(sizeof Alphabet == 65);
constexpr int TimeChars = 8;
} // namespace

std::string PushKeyGenerator::Next(Engine::WallTime now)
{
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::lock_guard lock(mutex);
    // A clock set back must not make keys that sort before earlier ones.
    if (millis < lastMillis) millis = lastMillis;
    if (millis == lastMillis) {
        int i = static_cast<int>(lastRandom.size()) - 1;
        while (i >= 0 && lastRandom[i] == 63) lastRandom[i--] = 0;
        if (i >= 0) ++lastRandom[i];
        else ++millis; // all 12 overflowed: move on to the next millisecond
    }
    if (millis != lastMillis) {
        if (sodium_init() < 0) throw std::runtime_error("The random source is not available.");
        randombytes_buf(lastRandom.data(), lastRandom.size());
        for (auto& r : lastRandom) r &= 63;
        lastMillis = millis;
    }
    std::string key(TimeChars + lastRandom.size(), '-');
    auto t = static_cast<std::uint64_t>(millis < 0 ? 0 : millis);
    for (int i = TimeChars - 1; i >= 0; --i) {
        key[i] = Alphabet[t % 64];
        t /= 64;
    }
    for (std::size_t i = 0; i < lastRandom.size(); ++i) key[TimeChars + i] = Alphabet[lastRandom[i]];
    return key;
}

} // namespace Tamarind::Platform
