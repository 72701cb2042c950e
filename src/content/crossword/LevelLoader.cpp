/*
 * Serves single levels out of a language's packed buffer, which is read from the assets on demand
 * and kept in static members shared by all callers. LoadLevel and NumberOfLevels refresh that
 * cache when another language is held. ExtractLocked then cuts out one level's bytes for
 * Level::FromBytes to parse. One mutex guards the cache; the functions named Locked expect it
 * held, and since it is not recursive they must not call the public loaders.
 */
#include "content/crossword/LevelLoader.h"

#include "engine/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Tamarind {

// Each table entry is the buffer size before its level is appended, so levels of 3 and 5 bytes
// give the offsets 0 and 3.
LevelBuffers LevelBuffers::Pack(std::span<const std::vector<std::uint8_t>> levels)
{
    LevelBuffers out;
    for (const auto& level : levels) {
        if (out.Buffer.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw LevelFormatError("the level buffer outgrows 32-bit offsets");
        const auto offset = static_cast<std::uint32_t>(out.Buffer.size());
        // Lowest byte first, so offset 300 is stored as 44, 1, 0, 0.
        for (int shift = 0; shift < 32; shift += 8) out.Offsets.push_back(static_cast<std::uint8_t>(offset >> shift));
        out.Buffer.insert(out.Buffer.end(), level.begin(), level.end());
    }
    return out;
}

std::vector<std::int32_t> LevelBuffers::ReadOffsets() const
{
    std::vector<std::int32_t> offsets;
    for (std::size_t i = 0; i + 4 <= Offsets.size(); i += 4) {
        // The top byte is widened to unsigned before the shift; a table value with its high bit
        // set then turns negative in the cast below and is refused.
        const std::uint32_t value =
            Offsets[i] | Offsets[i + 1] << 8 | Offsets[i + 2] << 16 | static_cast<std::uint32_t>(Offsets[i + 3]) << 24;
        const auto offset = static_cast<std::int32_t>(value);
        // Equal neighbours pass and mean an empty level; an offset equal to the buffer size is
        // likewise allowed.
        if (offset < 0 || static_cast<std::size_t>(offset) > Buffer.size() ||
            (!offsets.empty() && offset < offsets.back()))
            throw LevelFormatError(fmt::format("level offset {} of entry {} is outside the buffer", offset, i / 4));
        offsets.push_back(offset);
    }
    return offsets;
}

std::string LevelLoader::BufferPath(Language lang)
{
    const auto name = LanguageName(lang);
    return fmt::format("LanguageData/{}/{}", name, name);
}

std::string LevelLoader::OffsetsPath(Language lang) { return BufferPath(lang) + "_offsets"; }

void LevelLoader::LoadBuffersLocked(Language lang)
{
    auto toBytes = [](std::vector<std::byte> bytes) {
        std::vector<std::uint8_t> out(bytes.size());
        std::transform(bytes.begin(), bytes.end(), out.begin(),
                       [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
        return out;
    };
    LevelBuffers buffers{toBytes(Engine::Assets::ReadBytes(BufferPath(lang))),
                         toBytes(Engine::Assets::ReadBytes(OffsetsPath(lang)))};
    // The table is checked before the cache is touched, so a failed read or a damaged table throws
    // with the previous language still cached whole.
    auto offsets = buffers.ReadOffsets();
    levelsBuffer = std::move(buffers.Buffer);
    levelsOffsets = std::move(offsets);
    currentLang = lang;
}

void LevelLoader::LoadBuffers(Language lang)
{
    std::scoped_lock lock(mutex);
    LoadBuffersLocked(lang);
}

Level LevelLoader::LoadLevel(Language lang, int levelNumber)
{
    std::vector<std::uint8_t> bytes;
    {
        std::scoped_lock lock(mutex);
        if (currentLang != lang || levelsBuffer.empty() || levelsOffsets.empty()) LoadBuffersLocked(lang);
        // The level's bytes are copied out under the lock, so parsing can run without it while
        // another thread replaces the buffer.
        bytes = ExtractLocked(lang, levelNumber);
    }
    return Level::FromBytes(lang, bytes);
}

// Works on whatever is cached and loads nothing itself, so LoadBuffers for the same language has
// to come first; lang only steers the parsing and the error text.
Level LevelLoader::ExtractSingleLevel(Language lang, int levelNumber)
{
    std::vector<std::uint8_t> bytes;
    {
        std::scoped_lock lock(mutex);
        bytes = ExtractLocked(lang, levelNumber);
    }
    return Level::FromBytes(lang, bytes);
}

std::vector<std::uint8_t> LevelLoader::ExtractLocked(Language lang, int levelNumber)
{
    const auto count = static_cast<int>(levelsOffsets.size());
    if (count == 0 || levelNumber < 0 || levelNumber > count)
        throw LevelFormatError(
            fmt::format("there is no built-in level {} of {} ({} levels)", levelNumber, LanguageName(lang), count));
    // With offsets 0 and 3 and a buffer of 8 bytes, level 1 is bytes 0 to 2 and level 2, having no
    // next entry, is bytes 3 to 7.
    const auto start = static_cast<std::size_t>(levelsOffsets[static_cast<std::size_t>(std::max(0, levelNumber - 1))]);
    const auto end = levelNumber < count
                         ? static_cast<std::size_t>(levelsOffsets[static_cast<std::size_t>(levelNumber)])
                         : levelsBuffer.size();
    return {levelsBuffer.begin() + static_cast<std::ptrdiff_t>(start),
            levelsBuffer.begin() + static_cast<std::ptrdiff_t>(end)};
}

int LevelLoader::NumberOfLevels(Language lang)
{
    std::scoped_lock lock(mutex);
    // The count of the language asked for, not of whichever language is cached.
    if (currentLang != lang || levelsOffsets.empty()) LoadBuffersLocked(lang);
    return static_cast<int>(levelsOffsets.size());
}

} // namespace Tamarind
