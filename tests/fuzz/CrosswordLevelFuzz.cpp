// Damaged crossword levels, as bytes and as text: each reads as a level or as
// a LevelFormatError, never as a crash or a read outside the bytes, and a
// level that reads writes back to the same words.

#include "content/crossword/CrosswordPuzzleRepository.h"
#include "content/crossword/Level.h"
#include "core/state/Bootstrap.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace Tamarind;

namespace {

void Play(const Level& level)
{
    auto puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(level, "");
    for (const auto& word : level.Words()) (void)puzzle.Solve(word.Value);
    (void)puzzle.IsPuzzleCompleted();
    (void)puzzle.MinPossiblePoints();
    for (const auto& cell : puzzle.GetAllPositions()) (void)puzzle.GetLetterAtPosition(cell);
}

void ReadBytes(Language language, std::span<const std::uint8_t> bytes)
{
    try {
        const auto level = Level::FromBytes(language, bytes);
        const auto again = Level::FromBytes(language, level.ToBytes());
        if (again.Words() != level.Words() || again.Letters() != level.Letters()) __builtin_trap();
        Play(level);
    } catch (const LevelFormatError&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bootstrap::GameMode = GameMode::MultiPlayer; // no secret words: no board to ask
    if (size == 0) return 0;
    // The first byte picks the language, so every alphabet's length is met.
    const auto language = static_cast<Language>(data[0] % LanguageCount);
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    ReadBytes(language, bytes);

    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto level = Level::FromText(language, text, "fuzz")) Play(*level);
    try {
        Play(CrosswordPuzzleRepository::FromBase64(text, language));
    } catch (const LevelFormatError&) {}
    try {
        (void)CrosswordPuzzleRepository::ParseExtraScores(text);
    } catch (const LevelFormatError&) {}
    return 0;
}
