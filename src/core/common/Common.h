#pragma once
// Common: what many parts share: the one shared random generator, the
// characters a user name may contain, the current Unix time and MD5 digests.
//
// The shared generator is locked, so worker jobs may draw from it as well as
// the main thread. Shuffles, the match-level pool and board generation use
// generators of their own. Seed() makes a run repeat (the driver's --seed).

#include <cstdint>
#include <mutex>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

namespace Tamarind::Engine {
class Clock;
}

namespace Tamarind {

class SharedRandom {
public:
    SharedRandom(); // seeded by the system

    void Seed(std::uint64_t seed);
    // Uniform in [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range
    // is empty or reversed.
    int Next(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform between a and b, both ends included.
    float Range(float a, float b);
    // A raw 64-bit draw (to seed a generator of one's own).
    std::uint64_t NextSeed();

private:
    std::mutex mutex;
    std::mt19937_64 engine;
};

struct Common {
    static SharedRandom& Random();

    static const std::unordered_set<char32_t>& AllowedCharacters();
    static bool IsAllowedCharacter(char32_t c) { return AllowedCharacters().contains(c); }
    // Whether every letter of the UTF-8 text is allowed (false for malformed
    // UTF-8; true for the empty text).
    static bool AreAllowedCharacters(std::string_view utf8);

    // Whole seconds since 1970-01-01 00:00:00 UTC, by the installed
    // services' clock (the system clock when none is installed).
    static std::int64_t Timestamp();
    static std::int64_t Timestamp(const Engine::Clock& clock);

    // MD5 as 32 lower-case hexadecimal digits.
    static std::string CalculateMd5Hash(std::span<const std::uint8_t> inputBytes);
    // MD5 of the text's ASCII form: every letter above U+007F (and every
    // malformed byte) becomes "?" first.
    static std::string CalculateMd5Hash(std::string_view utf8);
};

// Range draws on a given generator.
struct CommonExt {
    static float Range(SharedRandom& source, float start, float end) { return source.Range(start, end); }
    static int Range(SharedRandom& source, int start, int end) { return source.Next(start, end); }
};

} // namespace Tamarind
