/*
 * Implements the shared helpers: a mutex-guarded random generator, the allowed-character set, Unix
 * time and MD5 digests. The generator and the set are function statics, built on first use. Both
 * text checks and text digests walk their input through one UTF-8 decoder, which passes malformed
 * input on as a negative value and leaves each caller to decide what that means.
 */
#include "core/common/Common.h"

#include "engine/Clock.h"
#include "platform/Services.h"

#include <openssl/evp.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace Tamarind {

namespace {

// The letters outside the ranges below, as UTF-8.
constexpr std::string_view LatinCapitals = "ÁÄÅÆÇÈÉÍÑÓÔÖØÚÜÝĄĆČĎĐĖĘĚĞĮİĹĽŁŃŇŐŔŘŚŞŠŤŪŮŰŲŹŻŽƏ";
constexpr std::string_view LatinSmall = "áäåæçèéíñóôöøúüýąćčďđėęěğįĺľłńňőŕřśşšťūůűųźżžə";
constexpr std::string_view Symbols = "+!^()*_";
constexpr std::string_view CyrillicExtra = "ЁЄІЇҐёєіїґ";
constexpr char32_t GreekReservedCapital = 0x03A2; // no letter there
constexpr char32_t GreekFinalSigma = 0x03C2;

// Calls fn for each code point and goes on to the end even after malformed input, for which fn
// gets a negative value. The result is false if that happened at least once; empty text gives true
// without a call.
template <class Fn>
bool ForEachCodePoint(std::string_view utf8, Fn&& fn)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(utf8.data());
    int32_t length = static_cast<int32_t>(utf8.size());
    bool wellFormed = true;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(s, i, length, c);
        if (c < 0) wellFormed = false;
        fn(c);
    }
    return wellFormed;
}

std::unordered_set<char32_t> BuildAllowed()
{
    std::unordered_set<char32_t> set;
    for (char32_t c = 'A'; c <= 'Z'; ++c) set.insert(c);
    for (char32_t c = 'a'; c <= 'z'; ++c) set.insert(c);
    for (char32_t c = '0'; c <= '9'; ++c) set.insert(c);
    for (auto text : {Symbols, LatinCapitals, LatinSmall, CyrillicExtra})
        ForEachCodePoint(text, [&](UChar32 c) { set.insert(static_cast<char32_t>(c)); });
    for (char32_t c = 0x0391; c <= 0x03A9; ++c)
        if (c != GreekReservedCapital) set.insert(c);
    for (char32_t c = 0x03B1; c <= 0x03C9; ++c)
        if (c != GreekFinalSigma) set.insert(c);
    // This run holds the basic letters from А to я; Ё and the others outside it come from
    // CyrillicExtra.
    for (char32_t c = 0x0410; c <= 0x044F; ++c) set.insert(c);
    return set;
}

} // namespace

SharedRandom::SharedRandom() : engine(std::random_device{}()) {}

void SharedRandom::Seed(std::uint64_t seed)
{
    std::lock_guard lock(mutex);
    engine.seed(seed);
}

int SharedRandom::Next(int maxExclusive) { return Next(0, maxExclusive); }

int SharedRandom::Next(int minInclusive, int maxExclusive)
{
    // The distribution needs its lower bound not above its upper one, and Next(3, 3) would ask for
    // 3 to 2. Returning early also draws nothing, so the generator's sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::lock_guard lock(mutex);
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
}

double SharedRandom::NextDouble()
{
    std::lock_guard lock(mutex);
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

float SharedRandom::Range(float a, float b)
{
    double t;
    {
        std::lock_guard lock(mutex);
        // 53 random bits over [0, 1], both ends reachable.
        t = static_cast<double>(engine() >> 11) / static_cast<double>((std::uint64_t{1} << 53) - 1);
    }
    // The ends may come in either order: a = 5, b = 2 and t = 0.5 give 3.5. The difference is
    // taken in double and rounded to float only at the end.
    return static_cast<float>(a + (static_cast<double>(b) - a) * t);
}

std::uint64_t SharedRandom::NextSeed()
{
    std::lock_guard lock(mutex);
    return engine();
}

SharedRandom& Common::Random()
{
    static SharedRandom random;
    return random;
}

const std::unordered_set<char32_t>& Common::AllowedCharacters()
{
    static const std::unordered_set<char32_t> set = BuildAllowed();
    return set;
}

bool Common::AreAllowedCharacters(std::string_view utf8)
{
    bool allowed = true;
    // The negative value for malformed input is turned away before it can be converted to the
    // unsigned char32_t. Once one letter fails, the later ones are no longer looked up.
    bool wellFormed = ForEachCodePoint(utf8, [&](UChar32 c) { allowed = allowed && c >= 0 && IsAllowedCharacter(c); });
    return wellFormed && allowed;
}

std::int64_t Common::Timestamp(const Engine::Clock& clock)
{
    // Floor rounds towards the past even before 1970: half a second before the epoch gives -1,
    // where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(clock.WallNow().time_since_epoch()).count();
}

std::int64_t Common::Timestamp()
{
    // Services may be installed without a clock, so both pointers are tested before the system
    // clock is used instead.
    if (auto* services = Platform::Services::Current(); services && services->Clock) return Timestamp(*services->Clock);
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Common::CalculateMd5Hash(std::span<const std::uint8_t> inputBytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(inputBytes.data(), inputBytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available.");
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first, so the byte 0x3f is written as "3f".
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 0xf];
    }
    return out;
}

std::string Common::CalculateMd5Hash(std::string_view utf8)
{
    std::string ascii;
    ascii.reserve(utf8.size());
    // One "?" stands for a whole code point, not for each of its bytes: "aé" is three bytes of
    // UTF-8 but is hashed as the two bytes "a?". The output is therefore never longer than the
    // input, and the reserve above suffices.
    ForEachCodePoint(utf8, [&](UChar32 c) { ascii += c >= 0 && c < 0x80 ? static_cast<char>(c) : '?'; });
    auto bytes = reinterpret_cast<const std::uint8_t*>(ascii.data());
    return CalculateMd5Hash(std::span<const std::uint8_t>(bytes, ascii.size()));
}

} // namespace Tamarind
