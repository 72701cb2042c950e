/*
 * Finds a crossword level by number or text and turns it into a playable puzzle. A level number is
 * tried first as a levelset file and then falls back to LevelLoader; numbers past LevelsetLevels
 * use a levelset of their own and, failing that, a random draw. The puzzle builders pass the Level
 * through FillGrid, which derives the grid members and hashes the level's bytes, so a level must
 * carry bytes before it can become a puzzle. Levelset lookups log the exceptions they catch and
 * report no level, while parsing and hashing throw to the caller.
 */
#include "content/crossword/CrosswordPuzzleRepository.h"

#include "content/crossword/LevelLoader.h"
#include "core/common/Common.h"
#include "core/errors/DescriptiveError.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>

#include <charconv>

namespace Tamarind {
namespace {

// The whole text must be one decimal int: from_chars stops at the first foreign character, so
// "12x" is caught by comparing end with the text's end, and overflow comes back as an error. A
// leading minus is accepted; a plus sign or a space is not.
int ParseNumber(std::string_view text, std::string_view entry)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw LevelFormatError(fmt::format("extra-score entry '{}' is malformed", entry));
    return value;
}

// Lookup must be filled before PositionToLetter, which is computed from it. GetLevelHash throws
// for a level without bytes and leaves the puzzle partly filled; both callers let that exception
// discard their local puzzle.
void FillGrid(CrosswordPuzzle& puzzle, const Level& level)
{
    puzzle.Lookup = CrosswordPuzzleRepository::GetLookup(level.Words());
    puzzle.PositionToLetter = CrosswordPuzzleRepository::GetPositionToLetter(puzzle.Lookup);
    puzzle.LevelHash = CrosswordPuzzleRepository::GetLevelHash(level);
    puzzle.Dimensions = Cell{level.Width(), level.Height()};
    puzzle.Letters = level.SeedLetters();
    puzzle.BonusWords = CrosswordPuzzleRepository::GetBonusWords(level.Words());
    puzzle.Level = level;
}

} // namespace

Level CrosswordPuzzleRepository::FromBase64(std::string_view levelBinary, Language lang)
{
    std::string text(levelBinary);
    // Searching from the start after every erase also removes a prefix that forms where the two
    // remaining pieces meet. The text shrinks on each pass, so the loop ends.
    for (auto at = text.find(Level::Base64Prefix); at != std::string::npos; at = text.find(Level::Base64Prefix))
        text.erase(at, Level::Base64Prefix.size());
    // A view into text, which must stay unchanged until the decode below.
    std::string_view base64 = text;
    while (!base64.empty() && base64.front() == '"') base64.remove_prefix(1);
    while (!base64.empty() && base64.back() == '"') base64.remove_suffix(1);
    const auto bytes = Level::DecodeBase64(base64);
    if (!bytes) throw LevelFormatError("a crossword level's base64 does not decode");
    return Level::FromBytes(lang, *bytes);
}

std::optional<std::filesystem::path>
CrosswordPuzzleRepository::LevelsetFile(Language lang, const std::string& levelsetName, int levelIndex)
{
    const auto* services = Platform::Services::Current();
    if (!services || !services->Data) throw std::logic_error("no data folder is installed");
    // A separator would let the name span several folders of the path pattern, so it is refused
    // before the path is put together.
    if (levelsetName.find('/') != std::string::npos || levelsetName.find('\\') != std::string::npos)
        throw Platform::DataPathError("levelset name '" + levelsetName + "' is not a folder name");
    return services->Data->Resolve(fmt::format("Levels/{}/{}/{}.bytes", LanguageName(lang), levelsetName, levelIndex));
}

std::optional<Level> CrosswordPuzzleRepository::TryGetFromLevelset(int levelIndex, Language lang,
                                                                   std::string levelsetName)
{
    if (levelsetName.empty()) levelsetName = LS::Get(SKe::LevelsetName);
    if (levelsetName.empty()) return std::nullopt;
    try {
        return Level::FromFile(lang, *LevelsetFile(lang, levelsetName, levelIndex), levelsetName);
    } catch (const std::exception& e) {
        // Also reached when LevelsetFile throws for a missing data folder or a name with a
        // separator; LoadLevel then falls back as it does for a missing file.
        DescriptiveError::Log(e, "CrosswordPuzzleRepository.TryGetFromLevelset");
        return std::nullopt;
    }
}

Level CrosswordPuzzleRepository::LoadLevel(int levelIndex)
{
    const auto language = AS::Language;
    // Level 2000 still belongs to the ordinary levelset; 2001 is the first to go the other way.
    if (levelIndex > LevelsetLevels) return TryGetNextLevel(language, levelIndex);
    if (auto level = TryGetFromLevelset(levelIndex, language, "")) return std::move(*level);
    return LevelLoader::LoadLevel(language, levelIndex);
}

Level CrosswordPuzzleRepository::TryGetNextLevel(Language lang, int levelIndex)
{
    if (auto level = TryGetFromLevelset(levelIndex - LevelsetLevels, lang, std::string(NextLevelsName)))
        return std::move(*level);
    // The + 1 keeps RandomLevelLast in the draw. levelIndex plays no part here, so the same index
    // can give a different level next time.
    return LevelLoader::LoadLevel(lang, Common::Random().Next(RandomLevelFirst, RandomLevelLast + 1));
}

bool CrosswordPuzzleRepository::LevelsetLevelExists(const std::string& levelsetName)
{
    try {
        const int level = LSh::CurrentLevel();
        // The numbering has to match TryGetNextLevel: current level 2003 means file 3 of
        // NextLevelsName, and the levelsetName argument is then ignored.
        const auto path = level > LevelsetLevels
                              ? LevelsetFile(AS::Language, std::string(NextLevelsName), level - LevelsetLevels)
                              : LevelsetFile(AS::Language, levelsetName, level);
        return path && std::filesystem::exists(*path);
    } catch (const std::exception& e) {
        DescriptiveError::Log(e, "CrosswordPuzzleRepository.LevelsetLevelExists");
        return false;
    }
}

CrosswordPuzzle CrosswordPuzzleRepository::CreateCrosswordPuzzle(const Level& level, std::string_view extraScores)
{
    CrosswordPuzzle puzzle;
    FillGrid(puzzle, level);
    puzzle.ExtraScores = ParseExtraScores(extraScores);
    return puzzle;
}

CrosswordPuzzle CrosswordPuzzleRepository::CreateMiniLevel(std::string_view text)
{
    // Counts code points, not bytes, so that a letter of several UTF-8 bytes takes one cell.
    const auto length = static_cast<int>(Engine::DecodeUtf8(text).size());
    Level level(LSh::Language(), text, length, 1);
    level.Add(Word(std::string(text), Direction::Horizontal, 0, 0));
    // An empty array still counts as having bytes, which lets GetLevelHash succeed; as a result,
    // mini levels share one hash whatever their text.
    level.SetByteArray({});
    CrosswordPuzzle puzzle;
    FillGrid(puzzle, level);
    return puzzle;
}

std::unordered_map<Cell, int, CellHash> CrosswordPuzzleRepository::ParseExtraScores(std::string_view extraScores)
{
    std::unordered_map<Cell, int, CellHash> scores;
    if (extraScores.empty()) return scores;
    for (bool more = true; more;) {
        const auto star = extraScores.find('*');
        const auto entry = extraScores.substr(0, star);
        // A star promises another entry, so a trailing one, as in "5$2-3*", leaves an empty entry
        // that is refused as malformed.
        more = star != std::string_view::npos;
        if (more) extraScores.remove_prefix(star + 1);
        const auto dollar = entry.find('$');
        // The dash is sought after the dollar so that a negative score is not split: in "-5$2-3"
        // the dollar is at 2 and the dash at 4, giving score -5 at cell (2, 3).
        const auto dash = dollar == std::string_view::npos ? dollar : entry.find('-', dollar + 1);
        if (dash == std::string_view::npos)
            throw LevelFormatError(fmt::format("extra-score entry '{}' is malformed", entry));
        const int score = ParseNumber(entry.substr(0, dollar), entry);
        const Cell cell{ParseNumber(entry.substr(dollar + 1, dash - dollar - 1), entry),
                        ParseNumber(entry.substr(dash + 1), entry)};
        // A cell listed twice keeps its last score.
        scores[cell] = score;
    }
    return scores;
}

WordCells CrosswordPuzzleRepository::GetLookup(const std::vector<Word>& words)
{
    WordCells lookup;
    for (const auto& word : words)
        if (word.IsPlaced()) lookup.Set(word.Value, word.Cells());
    return lookup;
}

std::unordered_map<Cell, char32_t, CellHash> CrosswordPuzzleRepository::GetPositionToLetter(const WordCells& lookup)
{
    std::unordered_map<Cell, char32_t, CellHash> letters;
    for (const auto& [word, cells] : lookup.Entries()) {
        const auto value = Engine::DecodeUtf8(word);
        // Where words cross, the later word's letter overwrites the earlier one. The double bound
        // covers a word whose cell and letter counts differ.
        for (std::size_t i = 0; i < cells.size() && i < value.size(); ++i) letters[cells[i]] = value[i];
    }
    return letters;
}

std::vector<std::string> CrosswordPuzzleRepository::GetBonusWords(const std::vector<Word>& words)
{
    std::vector<std::string> bonus;
    for (const auto& word : words)
        if (!word.IsPlaced() && !word.Value.empty()) bonus.push_back(word.Value);
    return bonus;
}

std::string CrosswordPuzzleRepository::GetLevelHash(const Level& level)
{
    if (!level.ByteArray()) {
        const std::string message = "The level has no bytes to hash.";
        Engine::Log::Error("[CrosswordPuzzleRepository] {}", message);
        throw LevelFormatError(message);
    }
    // The digest covers the stored bytes, so the same words in another order or format version
    // hash differently.
    return Common::CalculateMd5Hash(std::span<const std::uint8_t>(*level.ByteArray()));
}

} // namespace Tamarind
