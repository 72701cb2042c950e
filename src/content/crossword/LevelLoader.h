#pragma once
// LevelLoader: the built-in crossword levels of a language, all in one buffer
// "LanguageData/{0}/{0}" with a table of where each starts,
// "LanguageData/{0}/{0}_offsets" (little-endian signed 32-bit integers).
// Level n, counted from 1, runs from entry n - 1 to entry n, the last one to
// the end of the buffer. One language is cached at a time.
//
// Pack() writes the same pair, for the content build. A damaged table (an
// offset outside the buffer or running backwards) is refused when loaded, so
// no level is ever read past the end of the buffer.

#include "content/crossword/Level.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Tamarind {

struct LevelBuffers {
    std::vector<std::uint8_t> Buffer;
    std::vector<std::uint8_t> Offsets;

    // Throws LevelFormatError when the levels do not fit 32-bit offsets.
    static LevelBuffers Pack(std::span<const std::vector<std::uint8_t>> levels);
    // The offsets as numbers; throws LevelFormatError for a damaged table.
    std::vector<std::int32_t> ReadOffsets() const;
};

class LevelLoader {
public:
    // Throw LevelFormatError for a level number outside 1..NumberOfLevels or
    // bad level bytes, and Engine::AssetError for a missing resource.
    static Level LoadLevel(Language lang, int levelNumber);
    static Level ExtractSingleLevel(Language lang, int levelNumber);
    static void LoadBuffers(Language lang);
    static int NumberOfLevels(Language lang);

    // "LanguageData/EN/EN" and "LanguageData/EN/EN_offsets".
    static std::string BufferPath(Language lang);
    static std::string OffsetsPath(Language lang);

private:
    static void LoadBuffersLocked(Language lang);
    // The bytes of level n of the cached buffer; the lock is held.
    static std::vector<std::uint8_t> ExtractLocked(Language lang, int levelNumber);

    static inline std::mutex mutex;
    static inline Language currentLang = Language::AZ;
    static inline std::vector<std::uint8_t> levelsBuffer;
    static inline std::vector<std::int32_t> levelsOffsets;
};

} // namespace Tamarind
