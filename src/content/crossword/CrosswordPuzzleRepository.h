#pragma once
// CrosswordPuzzleRepository: crossword levels from where they are kept (a
// base64 text, a downloaded levelset file, the built-in buffer) and the
// puzzles built from them, the one-word puzzle of the mini game included.
// Stateless.
//
// Levelset files live in the data folder under
// "Levels/{language}/{levelset}/{n}.bytes"; levels past 2000 come from the
// levelset "nextLevels", numbered from 1 again, and without one from a random
// built-in level of 700 to 1399. Every path goes through the data folder's
// checks, so a stored levelset name cannot lead outside it.

#include "content/crossword/CrosswordPuzzle.h"
#include "content/crossword/Level.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tamarind {

class CrosswordPuzzleRepository {
public:
    static constexpr int LevelsetLevels = 2000;
    static constexpr int RandomLevelFirst = 700;
    static constexpr int RandomLevelLast = 1399;
    static constexpr std::string_view NextLevelsName = "nextLevels";

    // Every "base64encoded|" removed and double quotes trimmed; also bare
    // base64. Throws LevelFormatError.
    static Level FromBase64(std::string_view levelBinary, Language lang);
    // An empty name takes the stored levelset's; nothing without one, or
    // when the file is missing or unreadable (reported). Never throws.
    static std::optional<Level> TryGetFromLevelset(int levelIndex, Language lang, std::string levelsetName);
    // The level of the app-state language: a levelset file before the built-in one.
    static Level LoadLevel(int levelIndex);
    static Level TryGetNextLevel(Language lang, int levelIndex);
    // Whether the stored current level's levelset file exists.
    static bool LevelsetLevelExists(const std::string& levelsetName);

    // Throws what GetLevelHash and ParseExtraScores throw.
    static CrosswordPuzzle CreateCrosswordPuzzle(const Level& level, std::string_view extraScores);
    static CrosswordPuzzle CreateMiniLevel(std::string_view text);

    // "5$2-3*7$0-0": score 5 at cell (2, 3), 7 at (0, 0). Throws
    // LevelFormatError for a malformed entry.
    static std::unordered_map<Cell, int, CellHash> ParseExtraScores(std::string_view extraScores);
    static WordCells GetLookup(const std::vector<Word>& words);
    static std::unordered_map<Cell, char32_t, CellHash> GetPositionToLetter(const WordCells& lookup);
    static std::vector<std::string> GetBonusWords(const std::vector<Word>& words);
    // MD5 of the level's bytes; logs and throws for a level with none.
    static std::string GetLevelHash(const Level& level);

private:
    // The levelset file's path, or nothing when it cannot be in the data folder.
    static std::optional<std::filesystem::path> LevelsetFile(Language lang, const std::string& levelsetName,
                                                             int levelIndex);
};

} // namespace Tamarind
