#pragma once
// BlocksLevelCreator: the developers' levelset builder. It combines, per
// language, plain levels (lists of words) with hinted levels (words around a
// hint), can order the hinted ones by difficulty, and gives one levelset per
// language and configuration: level number to blocks level text.
//
// Source folder: one sub-folder per configuration, named by its number, each
// with "Levels/{LANG}.txt" (a JSON object of level number to the level's
// words, one a line, "\r\n" between them; required) and "Hints/{LANG}.txt"
// (the hinted-level table, BlocksHintedLevelData; optional). The output file
// of a language is "RemoteLevelDataTEST/{LANG}/{k}.txt" in the data folder,
// k = i + 28 * (c - 1) for configuration c and the language's position i
// among the 28 handled languages.
//
// Plain code for tamarind-levels; it never runs in the game. Any failure
// throws LevelsetBuildError and stops the build; files written stay.

#include "content/blocks/BlocksHintedLevelData.h"
#include "core/language/Language.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tamarind {

class LevelsetBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BlocksLevelCreator {
public:
    using Settings = std::map<std::string, std::string>;
    // Level number to blocks level text, in the order of the plain levels.
    using Levelset = std::vector<std::pair<int, std::string>>;

    static constexpr const char* OutputFolder = "RemoteLevelDataTEST";
    // Hinted words longer than this are counted in the console's warning.
    static constexpr int LongWordLetters = 9;
    // Plain levels below this number must have a hinted level when there are any.
    static constexpr int FirstFreeLevel = 26;

    // Configurations 2 and 3.
    static const std::map<int, Settings>& Config();
    // The languages handled, in table order: every offered one.
    static std::vector<Language> HandledLanguages();

    // One configuration's levelset of a language. seed 0 seeds the board
    // generator of the difficulty order from the clock.
    static Levelset CreateLevelset(Language language, const Settings& config, const std::filesystem::path& hintsFolder,
                                   const std::filesystem::path& levelsFolder, int seed = 0);
    static std::vector<std::pair<int, std::string>> ReadLevelsdata(const std::filesystem::path& path);
    static std::map<int, BlocksHintedLevelData> ReadHintedLevelData(const std::filesystem::path& path);

    // Builds every configuration found under sourceFolder for the languages
    // given (all handled ones when empty) and writes the output files under
    // dataFolder; gives the files written.
    static std::vector<std::filesystem::path> Build(const std::filesystem::path& sourceFolder,
                                                    const std::filesystem::path& dataFolder,
                                                    const std::vector<Language>& languages, int seed = 0);
    // The JSON object of a levelset, as written.
    static std::string WriteLevelset(const Levelset& levelset);
};

} // namespace Tamarind
