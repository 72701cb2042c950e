/*
 * Turns source folders of plain and hinted levels into one JSON levelset file per configuration
 * and language. Build walks the numbered folders and calls CreateLevelset for each language asked
 * for, which reads both inputs, prepares and sorts the hinted levels, then goes through the plain
 * levels in file order and gives each a hinted level's words or its own. The plain file therefore
 * decides which level numbers exist. WriteLevelset turns the result into text. Json is the ordered
 * variant, so level order survives both reading and writing.
 */
#include "content/blocks/BlocksLevelCreator.h"

#include "content/blocks/BlocksRemoteLevelData.h"
#include "content/blocks/BoardCreator.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"
#include "platform/DataDir.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace Tamarind {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

// Counts code points, so a letter that takes two bytes in UTF-8 still counts once against the
// length limits.
int Letters(const std::string& word) { return static_cast<int>(Engine::DecodeUtf8(word).size()); }

int WholeNumber(std::string_view text, std::string_view what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" gives 12 without an error;
    // comparing end with the end of the text refuses it. Numbers too large for an int come back as
    // an error, and a leading space or "+" is refused too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw LevelsetBuildError(fmt::format("{} \"{}\" is not a whole number", what, text));
    return value;
}

int Setting(const BlocksLevelCreator::Settings& config, const std::string& name)
{
    const auto found = config.find(name);
    if (found == config.end()) throw LevelsetBuildError(fmt::format("the setting \"{}\" is missing", name));
    return WholeNumber(found->second, name);
}

// The words of a plain level: its lines, trimmed, blank ones left out.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // With "CAT\r\nDOG" the first pass takes "CAT\r" and trims it to CAT, the second takes DOG and
    // sets start to 9, past the size of 8, which ends the loop. A start equal to the size is still
    // allowed and gives one empty line, which is dropped.
    while (start <= text.size()) {
        const auto end = std::min(text.find('\n', start), text.size());
        auto line = text.substr(start, end - start);
        const auto first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos)
            lines.emplace_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
        start = end + 1;
    }
    return lines;
}

struct Built {
    std::vector<std::string> words;
    std::string hint;
};

} // namespace

const std::map<int, BlocksLevelCreator::Settings>& BlocksLevelCreator::Config()
{
    // The two configurations differ in behaviour only by word_length_limit: 1000 for 2, 9 for 3.
    // Values are text and go through Setting when read, so a missing or non-numeric one stops the
    // build.
    static const std::map<int, Settings> config{
        {2,
         {{"explanation", "All hinted level words are used and ordered by word count and block size."},
          {"hinted_level_count", "200"},
          {"word_length_limit", "1000"},
          {"use_all_words", "1"},
          {"reorder", "1"}}},
        {3,
         {{"explanation",
           "All hinted level words are used WITH WORD LENTH LIMIT and ordered by word count and block size. "},
          {"hinted_level_count", "200"},
          {"word_length_limit", "9"},
          {"use_all_words", "1"},
          {"reorder", "1"}}},
    };
    return config;
}

std::vector<Language> BlocksLevelCreator::HandledLanguages()
{
    std::vector<Language> languages;
    // A language's position in this list goes into the output file number in Build, so a change in
    // which languages are offered shifts the numbers of those after it.
    for (int i = 0; i < LanguageCount; ++i)
        if (IsOffered(static_cast<Language>(i))) languages.push_back(static_cast<Language>(i));
    return languages;
}

std::vector<std::pair<int, std::string>> BlocksLevelCreator::ReadLevelsdata(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw LevelsetBuildError(fmt::format("{} is missing", path.string()));
    try {
        const auto root = Json::parse(Platform::DataDir::ReadFile(path));
        if (!root.is_object()) throw LevelsetBuildError(fmt::format("{} is not a JSON object", path.string()));
        std::vector<std::pair<int, std::string>> levels;
        for (const auto& [key, value] : root.items()) {
            if (!value.is_string())
                throw LevelsetBuildError(fmt::format("{}: level {} is not a text", path.string(), key));
            levels.emplace_back(WholeNumber(key, "the level number"), value.get<std::string>());
        }
        return levels;
    } catch (const Json::exception& e) {
        // Only JSON errors are caught and given the path here; the LevelsetBuildErrors thrown
        // above are of another type and pass through unchanged.
        throw LevelsetBuildError(fmt::format("{}: {}", path.string(), e.what()));
    }
}

std::map<int, BlocksHintedLevelData> BlocksLevelCreator::ReadHintedLevelData(const fs::path& path)
{
    try {
        return BlocksHintedLevelData::ParseTable(Platform::DataDir::ReadFile(path));
    } catch (const std::exception& e) {
        // Catches both a failed file read and a table that does not parse, so callers see one
        // error type that names the file.
        throw LevelsetBuildError(fmt::format("{}: {}", path.string(), e.what()));
    }
}

BlocksLevelCreator::Levelset BlocksLevelCreator::CreateLevelset(Language language, const Settings& config,
                                                                const fs::path& hintsData, const fs::path& levelsData,
                                                                int seed)
{
    const int wordLengthLimit = Setting(config, "word_length_limit");
    const int hintedLevelCount = Setting(config, "hinted_level_count");
    const bool reorder = Setting(config, "reorder") == 1;
    const bool useAllWords = Setting(config, "use_all_words") == 1;
    const auto fileName = fmt::format("{}.txt", LanguageName(language));

    const auto plain = ReadLevelsdata(levelsData / fileName);
    // Counts the usable lines of each plain level; these counts later cap how many hinted words a
    // level may keep.
    std::map<int, std::size_t> plainLines;
    for (const auto& [number, text] : plain) plainLines[number] = Lines(text).size();

    std::map<int, Built> hinted;
    std::error_code ec;
    // The hints file is optional: without it hinted stays empty and each plain level keeps its own
    // words.
    if (const auto hintsFile = hintsData / fileName; fs::is_regular_file(hintsFile, ec)) {
        const auto table = ReadHintedLevelData(hintsFile);
        if (table.empty()) throw LevelsetBuildError(fmt::format("{} holds no hinted level", hintsFile.string()));
        int longWords = 0;
        for (const auto& [number, level] : table)
            for (const auto& word : level.Translations()) longWords += Letters(word) > LongWordLetters ? 1 : 0;
        Engine::Log::Error("{0}: {1}", LanguageName(language), longWords);

        std::vector<Built> levels;
        const int count = static_cast<int>(table.size());
        for (int j = 1; j <= hintedLevelCount; ++j) {
            // Cycles through the table when it holds fewer levels than asked for: with 150
            // entries, j = 151 gives 150 % 150 + 1 = 1. The keys used must therefore run from 1
            // without gaps, or the build stops.
            const auto source = table.find((j - 1) % count + 1);
            if (source == table.end())
                throw LevelsetBuildError(
                    fmt::format("{}: no hinted level {}", hintsFile.string(), (j - 1) % count + 1));
            const auto all = source->second.Translations();
            auto words = all;
            // Cuts the list to the line count of plain level j before the length limit applies,
            // using the number from before the sort.
            if (!useAllWords) {
                const auto lines = plainLines.find(j);
                if (lines != plainLines.end() && lines->second < words.size()) words.resize(lines->second);
            }
            std::erase_if(words, [&](const std::string& word) { return Letters(word) > wordLengthLimit; });
            // A level left with two words or fewer takes back its full source list, long words
            // included. With a limit of 9, words of 4, 5, 10 and 11 letters shrink to two, so all
            // four return.
            if (words.size() <= 2) words = all;
            levels.push_back({std::move(words), source->second.Hint});
        }
        if (reorder) {
            // Easiest first: fewer words, then a narrower board.
            std::vector<std::pair<std::pair<std::size_t, int>, std::size_t>> order;
            for (std::size_t i = 0; i < levels.size(); ++i) {
                const auto& words = levels[i].words;
                int longest = 0;
                for (const auto& word : words) longest = std::max(longest, Letters(word));
                // The board is built only to learn its column count. Each level gets its own seed
                // from the given one, so a nonzero seed repeats the order; 0 is passed on as 0 to
                // keep its clock meaning.
                const auto board = Blocks::BoardCreator::Create(words, static_cast<int>(words.size()) + 1, longest + 1,
                                                                seed == 0 ? 0 : seed + static_cast<int>(i));
                if (!board)
                    throw LevelsetBuildError(
                        fmt::format("{}: no board for hinted level {}", LanguageName(language), i + 1));
                // Pairs compare left to right: 4 words on 6 columns come before 4 words on 7, and
                // both before 5 words on any width.
                order.push_back({{words.size(), board->Cols}, i});
            }
            std::sort(order.begin(), order.end()); // the index keeps ties in their order
            std::vector<Built> sorted;
            // Each index occurs once in order, so no level is moved from twice.
            for (const auto& [key, index] : order) sorted.push_back(std::move(levels[index]));
            levels = std::move(sorted);
        }
        // Numbers the levels from 1 by their place after sorting; this number is what a plain
        // level is matched with.
        for (std::size_t i = 0; i < levels.size(); ++i) hinted[static_cast<int>(i) + 1] = std::move(levels[i]);
    }

    Levelset levelset;
    for (const auto& [number, text] : plain) {
        auto found = hinted.find(number);
        // Below FirstFreeLevel a hinted level may have no more words than its plain level: 6
        // hinted words over 4 plain lines keep the first 4. From 26 on the hinted list stays
        // whole, and a number with no hinted level uses its plain words without a hint.
        if (!hinted.empty() && number < FirstFreeLevel) {
            if (found == hinted.end())
                throw LevelsetBuildError(
                    fmt::format("{}: plain level {} has no hinted level", LanguageName(language), number));
            if (found->second.words.size() > plainLines[number]) found->second.words.resize(plainLines[number]);
        }
        if (found != hinted.end())
            levelset.emplace_back(number, BlocksRemoteLevelData{found->second.words, found->second.hint}.Serialize());
        else levelset.emplace_back(number, BlocksRemoteLevelData{Lines(text), std::nullopt}.Serialize());
    }
    return levelset;
}

std::string BlocksLevelCreator::WriteLevelset(const Levelset& levelset)
{
    Json root = Json::object();
    for (const auto& [number, text] : levelset) root[std::to_string(number)] = text;
    return root.dump(2);
}

std::vector<fs::path> BlocksLevelCreator::Build(const fs::path& sourceFolder, const fs::path& dataFolder,
                                                const std::vector<Language>& languages, int seed)
{
    const Platform::DataDir data(dataFolder);
    data.Folder(OutputFolder);
    std::vector<fs::path> folders;
    std::error_code ec;
    if (fs::is_directory(sourceFolder, ec))
        for (const auto& entry : fs::directory_iterator(sourceFolder))
            if (entry.is_directory()) folders.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting makes the build order repeat.
    std::sort(folders.begin(), folders.end());

    const auto handled = HandledLanguages();
    std::vector<fs::path> written;
    for (const auto& folder : folders) {
        // A folder whose name is not a number stops the build, while a number without a
        // configuration is skipped.
        const int c = WholeNumber(folder.filename().string(), "the configuration folder");
        const auto config = Config().find(c);
        if (config == Config().end()) continue;
        for (const char* part : {"Hints", "Levels"})
            if (!fs::is_directory(folder / part, ec))
                throw LevelsetBuildError(fmt::format("{} has no \"{}\" folder", folder.string(), part));
        for (std::size_t i = 0; i < handled.size(); ++i) {
            const auto language = handled[i];
            // Skipping still advances i, so a build for a few languages gives the same file
            // numbers as a full one.
            if (!languages.empty() && std::find(languages.begin(), languages.end(), language) == languages.end())
                continue;
            const auto levelset = CreateLevelset(language, config->second, folder / "Hints", folder / "Levels", seed);
            // With 28 handled languages, the first gets 1 + 28 * 1 = 29 in configuration 2 and 57
            // in configuration 3, so configurations don't overwrite each other's files.
            const int k = static_cast<int>(i) + 1 + static_cast<int>(handled.size()) * (c - 1);
            const auto path = data.Resolve(fmt::format("{}/{}/{}.txt", OutputFolder, LanguageName(language), k));
            Platform::DataDir::WriteFileAtomically(path, WriteLevelset(levelset));
            written.push_back(path);
        }
    }
    return written;
}

} // namespace Tamarind
