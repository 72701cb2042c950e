/*
 * Loads the dictionary, built-in levels and hinted levels of one language into static tables and
 * answers lookups from them. Control comes in through the component: showing it starts a routine
 * that waits for the game to load, and a language change calls the same Reload directly. Level
 * lookups try the downloaded file before the built-in table. The tables are null until the first
 * load, so each lookup tests for that; afterwards a failed load replaces a table and never leaves
 * it null.
 */
#include "content/blocks/AllWordsStorage.h"

#include "core/errors/DescriptiveError.h"
#include "core/state/AppState.h"
#include "core/storage/LS.h"
#include "core/storage/LSh.h"
#include "core/storage/catalogue/SKe.h"
#include "engine/Assets.h"
#include "platform/DataDir.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace Tamarind {
namespace {

constexpr const char* Context = "AllWordsStorage";

std::string ResourcePath(const char* folder, Language language)
{
    return fmt::format("{}/{}", folder, LanguageName(language));
}

// The whole key must be a decimal number: "12" gives 12, while "12a", "+3" and "" give nullopt.
std::optional<int> LevelNumber(const std::string& key)
{
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// The downloaded level, when its file is there, reads as a level and fits a
// board. A file that does not is deleted, so that the built-in level is played
// and the download fetches it again.
std::optional<BlocksRemoteLevelData> DownloadedLevel(int levelId)
{
    // Without platform services there is no data folder, and only the built-in levels are played.
    auto* services = Platform::Services::Current();
    if (!services || !services->Data) return std::nullopt;
    // Declared outside the try so that the handler can delete the file; it is still empty when
    // Resolve itself throws.
    std::filesystem::path path;
    try {
        path = services->Data->Resolve(AllWordsStorage::LevelFilePath(AS::Language, levelId));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
        auto level = BlocksRemoteLevelData::Deserialize(Platform::DataDir::ReadFile(path));
        // A text that parses can still fit no board; throwing here sends it through the same
        // removal as a damaged one.
        if (auto why = level.WhyUnplayable(AS::Language)) throw BlocksLevelTextError(*why);
        return level;
    } catch (...) {
        DescriptiveError::Log(
            std::current_exception(),
            fmt::format("{}: the downloaded level {} cannot be played and is removed", Context, levelId));
        // The error code keeps a failed deletion from throwing out of the handler; the level then
        // simply counts as not downloaded.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove(path, ec);
        return std::nullopt;
    }
}

} // namespace

bool AllWordsStorage::IsWord(std::string_view word) { return storage && storage->Contains(word); }

std::string AllWordsStorage::LevelFilePath(Tamarind::Language language, int levelNumber)
{
    return fmt::format("Levels/{}/{}.bytes", LanguageName(language), levelNumber);
}

std::optional<BlocksRemoteLevelData> AllWordsStorage::FindLevelData(int levelId)
{
    // The first level is played before any download can arrive: it comes
    // from one place, so its progress holds from the first launch on.
    const bool builtInOnly = levelId == BuiltInLevel && remoteLevelData && remoteLevelData->contains(levelId);
    // Level 1 skips the download only if the built-in table holds it. Before the tables are
    // loaded, or when its entry was skipped, a downloaded level 1 is still tried.
    if (!builtInOnly)
        if (auto downloaded = DownloadedLevel(levelId)) return downloaded;
    if (!remoteLevelData) return std::nullopt;
    const auto found = remoteLevelData->find(levelId);
    return found != remoteLevelData->end() ? std::optional(found->second) : std::nullopt;
}

BlocksRemoteLevelData AllWordsStorage::GetLevelData(int levelId)
{
    if (auto level = FindLevelData(levelId)) return std::move(*level);
    if (!remoteLevelData || remoteLevelData->empty())
        throw MissingLevelError(
            fmt::format("level {} is neither downloaded nor built in (no built-in levels)", levelId));
    // Past the table: a built-in level keeps the campaign going.
    const auto count = static_cast<long long>(remoteLevelData->size());
    // Wraps the number to a position from 0 to count - 1. With 50 levels, level 53 gives 52 % 50 =
    // 2, the third entry; level 0 gives -1, which the added count turns into 49, the last. The
    // table is not empty here, so count is not zero, and the wide type keeps the subtraction from
    // overflowing.
    const auto position = ((static_cast<long long>(levelId) - 1) % count + count) % count;
    // Counts entries in order instead of looking up a key, so gaps left by skipped levels do no
    // harm: with keys 1, 2 and 4, level 6 takes position 2, which is level 4.
    const auto wrapped = std::next(remoteLevelData->begin(), static_cast<std::ptrdiff_t>(position));
    DescriptiveError::Log(fmt::format("level {} is neither downloaded nor built in", levelId),
                          fmt::format("{}: playing built-in level {} instead", Context, wrapped->first));
    return wrapped->second;
}

std::optional<BlocksHintedLevelData> AllWordsStorage::GetHintedLevelData(int levelId)
{
    if (levelId > HintedLevelLimit || !hintedLevelData || hintedLevelData->empty()) return std::nullopt;
    const auto count = static_cast<long long>(hintedLevelData->size());
    // Wraps to a key from 1 to count: with 10 hinted levels, level 23 gives 22 % 10 + 1 = 3. This
    // is a lookup by key, so a gap in the table gives no hinted level rather than a neighbour.
    const auto key = ((static_cast<long long>(levelId) - 1) % count + count) % count + 1;
    const auto found = hintedLevelData->find(static_cast<int>(key));
    if (found == hintedLevelData->end()) return std::nullopt;
    return found->second;
}

// Touches only the static tables, not the component's own language field, and so needs no
// instance.
void AllWordsStorage::LoadLanguage(Tamarind::Language language)
{
    LoadWords(language);
    LoadHinted(language);
    LoadLevels(language);
}

void AllWordsStorage::LoadWords(Tamarind::Language language)
{
    try {
        // Replaces the old dictionary object, so a pointer taken from Dictionary() must be fetched
        // again after a load.
        storage = std::make_unique<WordDictionary>(
            Engine::Assets::ReadText(ResourcePath("BlocksWordsData", language) + "/all_words"));
    } catch (...) {
        storage = std::make_unique<WordDictionary>();
        DescriptiveError::Log(std::current_exception(),
                              fmt::format("{}: no dictionary for {}", Context, LanguageName(language)));
    }
}

// A language may have no hinted levels.
void AllWordsStorage::LoadHinted(Tamarind::Language language)
{
    const auto hinted = ResourcePath("BlocksHintedLevelData", language);
    try {
        // An absent resource is normal and gives an empty table without a log entry. ParseTable
        // throws on the first bad entry, so one bad level empties the whole hinted table, unlike
        // in LoadLevels.
        hintedLevelData = std::make_unique<std::map<int, BlocksHintedLevelData>>(
            Engine::Assets::Exists(hinted) ? BlocksHintedLevelData::ParseTable(Engine::Assets::ReadText(hinted))
                                           : std::map<int, BlocksHintedLevelData>());
    } catch (...) {
        hintedLevelData = std::make_unique<std::map<int, BlocksHintedLevelData>>();
        DescriptiveError::Log(std::current_exception(),
                              fmt::format("{}: unreadable hinted levels for {}", Context, LanguageName(language)));
    }
}

// A damaged entry is skipped; the rest still serve.
void AllWordsStorage::LoadLevels(Tamarind::Language language)
{
    auto levels = std::make_unique<std::map<int, BlocksRemoteLevelData>>();
    try {
        const auto root = nlohmann::json::parse(Engine::Assets::ReadText(ResourcePath("BlockLocalLevels", language)));
        if (!root.is_object()) throw std::runtime_error("the built-in levels are not a JSON object");
        for (const auto& [key, value] : root.items()) {
            const auto number = LevelNumber(key);
            // The inner try covers a single entry: a BlocksLevelTextError skips that level and the
            // loop goes on. Other exceptions reach the outer handler and end the loop.
            try {
                if (!number) throw BlocksLevelTextError(fmt::format("\"{}\" is not a level number", key));
                if (!value.is_string()) throw BlocksLevelTextError("the level is not a text");
                (*levels)[*number] = BlocksRemoteLevelData::Deserialize(value.get_ref<const std::string&>());
            } catch (const BlocksLevelTextError& e) {
                DescriptiveError::Log(
                    e, fmt::format("{}: built-in level {} of {} skipped", Context, key, LanguageName(language)));
            }
        }
    } catch (...) {
        DescriptiveError::Log(std::current_exception(),
                              fmt::format("{}: unreadable built-in levels for {}", Context, LanguageName(language)));
    }
    // Runs after a failure too: the levels read so far are kept, and the old language's table goes
    // in any case.
    remoteLevelData = std::move(levels);
}

void AllWordsStorage::OnStarted()
{
    // The key outlives this component: hold it weakly, let go on destruction.
    languageListener =
        LS::RegisterListenerOn(SKe::Language, [self = Weak<AllWordsStorage>()](const Tamarind::Language& l) {
            if (auto* component = self.Get()) component->OnLanguageChange(l);
        });
    // Tells OnDestroyed that languageListener holds a real id; a component destroyed before it
    // started has nothing to remove.
    listening = true;
    TamSingleton<AllWordsStorage>::OnStarted();
}

void AllWordsStorage::OnShown() { StartRoutine(Read()); }

void AllWordsStorage::OnDestroyed()
{
    if (listening) LS::RemoveListenerOn(SKe::Language, languageListener);
    listening = false;
}

// The language is read back from storage, as every reload does.
void AllWordsStorage::OnLanguageChange(Tamarind::Language) { Reload(); }

// The first load must wait for the game's own loading; later language changes do not pass through
// here.
Routine AllWordsStorage::Read()
{
    co_await WaitForGameLoad(0);
    Reload();
}

void AllWordsStorage::Reload()
{
    // Must come first, as the three reads below load whatever language this field names.
    language = LSh::Language();
    ReadWordsData();
    ReadHintedLevelData();
    ReadRemoteLevelData();
}

void AllWordsStorage::ReadWordsData() { LoadWords(language); }
void AllWordsStorage::ReadHintedLevelData() { LoadHinted(language); }
void AllWordsStorage::ReadRemoteLevelData() { LoadLevels(language); }

} // namespace Tamarind
