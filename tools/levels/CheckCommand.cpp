// tamarind-levels check LANG [--words DICTIONARY] FILE...: checks every blocks
// level in built level files, as the content build does before it ships
// them. A file is a JSON object of level number to blocks level text (the
// built-in table, a levelset, the builder's output) or to hinted level, a JSON
// array of level texts, or one level text (a downloaded level file). Each
// level must read, use only the language's level alphabet, hold no word
// twice, fit a board, and, with --words, have every word in that dictionary.
// Prints one line a file; exits with 1 and the problems when any level fails.

#include "LevelCommand.h"

#include "content/blocks/BlocksHintedLevelData.h"
#include "content/blocks/BlocksLevelCheck.h"
#include "content/blocks/WordDictionary.h"
#include "platform/DataDir.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>

namespace Tamarind::Levels {
namespace {

constexpr std::size_t ProblemsShown = 20;

struct Level {
    std::string name;
    BlocksRemoteLevelData data;
    int seed = 1;
};

struct FileLevels {
    std::vector<Level> levels;
    std::vector<std::string> problems;
};

int SeedOf(const std::string& name)
{
    int seed = 0;
    for (char c : name) seed = seed * 31 + static_cast<unsigned char>(c);
    return seed == 0 ? 1 : seed;
}

void AddText(FileLevels& out, const std::string& name, std::string_view text)
{
    try {
        out.levels.push_back({name, BlocksRemoteLevelData::Deserialize(text), SeedOf(name)});
    } catch (const BlocksLevelTextError& e) {
        out.problems.push_back(fmt::format("level {}: it does not read as a blocks level: {}", name, e.what()));
    }
}

FileLevels ReadLevels(const std::string& content)
{
    FileLevels out;
    const auto first = content.find_first_not_of(" \t\r\n");
    if (first == std::string::npos || (content[first] != '{' && content[first] != '[')) {
        AddText(out, "1", content);
        return out;
    }
    const auto root = nlohmann::ordered_json::parse(content);
    if (root.is_array()) {
        for (std::size_t i = 0; i < root.size(); ++i) {
            if (root[i].is_null()) continue; // a store's array may start at 1
            if (!root[i].is_string()) out.problems.push_back(fmt::format("entry {}: not a level text", i));
            else AddText(out, std::to_string(i), root[i].get<std::string>());
        }
        return out;
    }
    bool hinted = false;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) AddText(out, key, value.get<std::string>());
        else if (value.is_object()) hinted = true;
        else out.problems.push_back(fmt::format("level {}: not a level text", key));
    }
    if (hinted) {
        for (const auto& [number, level] : BlocksHintedLevelData::ParseTable(content))
            out.levels.push_back({std::to_string(number), {level.Translations(), level.Hint}, number});
    }
    return out;
}

int RunCheck(std::span<const std::string> arguments)
{
    std::optional<Language> language;
    std::optional<WordDictionary> dictionary;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--words" && i + 1 < arguments.size())
            dictionary.emplace(Platform::DataDir::ReadFile(arguments[++i]));
        else if (!language) language = ParseLanguage(arguments[i]);
        else files.push_back(arguments[i]);
        if (!language) break;
    }
    if (!language || files.empty()) {
        fmt::print(stderr, "usage: tamarind-levels check LANG [--words DICTIONARY] FILE...\n");
        return 2;
    }
    bool failed = false;
    for (const auto& file : files) {
        FileLevels read;
        try {
            read = ReadLevels(Platform::DataDir::ReadFile(file));
        } catch (const std::exception& e) {
            fmt::print(stderr, "{}: unreadable: {}\n", file, e.what());
            failed = true;
            continue;
        }
        for (const auto& level : read.levels)
            for (const auto& problem :
                 BlocksLevelCheck::Problems(*language, level.data, dictionary ? &*dictionary : nullptr, level.seed))
                read.problems.push_back(fmt::format("level {}: {}", level.name, problem));
        if (read.problems.empty()) {
            fmt::print("{}: {} levels of {} are good\n", file, read.levels.size(), LanguageName(*language));
            continue;
        }
        failed = true;
        for (std::size_t i = 0; i < std::min(read.problems.size(), ProblemsShown); ++i)
            fmt::print(stderr, "{}: {}\n", file, read.problems[i]);
        if (read.problems.size() > ProblemsShown)
            fmt::print(stderr, "{}: ... {} problems in all\n", file, read.problems.size());
    }
    return failed ? 1 : 0;
}

const LevelCommand check{"check", "Checks built blocks level files: text, alphabet, board, dictionary", &RunCheck};

} // namespace
} // namespace Tamarind::Levels
