// tamarind-levels crossword LANG --words FILE --common FILE --out DIR: makes the
// built-in crossword levels of a language and writes them where the game
// loads them, "DIR/LanguageData/LANG/LANG.bytes" and "..._offsets.bytes".
//
// --words is the dictionary ("WORD|n" lines), --common the common base words,
// one a line, most common first. Every level is read back from the written
// buffer and checked before anything is written; fewer sound levels than
// --min, or a level that fails its check, is an error and writes nothing.

#include "LevelCommand.h"

#include "content/crossword/LevelLoader.h"
#include "content/crossword/generator/CrosswordCheck.h"
#include "content/crossword/generator/CrosswordSeries.h"
#include "platform/DataDir.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <fstream>

namespace Tamarind::Levels {
namespace {

constexpr int MinWordLength = 3;
constexpr int MaxWordLength = 8;

// The words of a list file: each line up to its first "|", blank lines skipped.
std::vector<std::string> ReadWords(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::string> words;
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('|'));
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) words.push_back(std::move(line));
    }
    return words;
}

// Reads every level back out of the packed buffers and checks it.
void CheckPacked(Language language, const LevelBuffers& buffers, std::size_t count)
{
    const auto offsets = buffers.ReadOffsets();
    if (offsets.size() != count) throw std::runtime_error("the offsets table lost levels");
    for (std::size_t i = 0; i < count; ++i) {
        const auto end = i + 1 < count ? static_cast<std::size_t>(offsets[i + 1]) : buffers.Buffer.size();
        const std::span<const std::uint8_t> bytes(buffers.Buffer.data() + offsets[i], end - offsets[i]);
        const auto problems = CrosswordCheck::Problems(Level::FromBytes(language, bytes));
        if (!problems.empty()) throw std::runtime_error(fmt::format("level {}: {}", i + 1, problems.front()));
    }
}

int RunCrossword(std::span<const std::string> arguments)
{
    CLI::App cli{"Makes the built-in crossword levels of a language", "tamarind-levels crossword"};
    std::string languageName, wordsPath, commonPath, outDir;
    int count = 2000, minimum = 1400;
    std::uint64_t seed = 1;
    cli.add_option("language", languageName, "The language's member name, such as EN")->required();
    cli.add_option("--words", wordsPath, "The dictionary: WORD|n lines")->required();
    cli.add_option("--common", commonPath, "Common base words, most common first")->required();
    cli.add_option("--out", outDir, "The resources folder to write under")->required();
    cli.add_option("--count", count, "How many levels to make at most");
    cli.add_option("--min", minimum, "Fewer levels than this is an error");
    cli.add_option("--seed", seed, "Seed of the generator (the same seed gives the same levels)");
    std::vector<std::string> args(arguments.rbegin(), arguments.rend());
    try {
        cli.parse(args);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    const auto language = ParseLanguage(languageName);
    if (!language) {
        fmt::print(stderr, "tamarind-levels crossword: unknown language '{}'\n", languageName);
        return 2;
    }

    const CrosswordWordPool dictionary(*language, ReadWords(wordsPath), MinWordLength, MaxWordLength);
    const CrosswordWordPool common(*language, ReadWords(commonPath), MinWordLength, MaxWordLength);
    const auto levels = CrosswordSeries::Build(common, dictionary, count, seed ^ static_cast<std::uint64_t>(*language));
    if (static_cast<int>(levels.size()) < minimum) {
        fmt::print(stderr, "tamarind-levels crossword: {} has words for {} levels, fewer than {}\n", languageName,
                   levels.size(), minimum);
        return 1;
    }
    std::vector<std::vector<std::uint8_t>> bytes;
    std::size_t gridWords = 0, bonusWords = 0;
    for (const auto& level : levels) {
        bytes.push_back(level.ToBytes());
        for (const auto& word : level.Words()) ++(word.IsPlaced() ? gridWords : bonusWords);
    }
    const auto buffers = LevelBuffers::Pack(bytes);
    CheckPacked(*language, buffers, levels.size());

    const auto folder = std::filesystem::path(outDir) / "LanguageData" / languageName;
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& data) {
        Platform::DataDir::WriteFileAtomically(folder / name,
                                               {reinterpret_cast<const char*>(data.data()), data.size()});
    };
    write(languageName + ".bytes", buffers.Buffer);
    write(languageName + "_offsets.bytes", buffers.Offsets);
    fmt::print("{}: {} crossword levels, {} grid words, {} bonus words, {} bytes (dictionary {}, common {})\n",
               languageName, levels.size(), gridWords, bonusWords, buffers.Buffer.size(), dictionary.Words().size(),
               common.Words().size());
    return 0;
}

const LevelCommand crossword{"crossword", "Makes the built-in crossword levels of a language", &RunCrossword};

} // namespace
} // namespace Tamarind::Levels
