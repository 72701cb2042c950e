// tamarind-levels build SOURCE --data-dir DATA [--language LANG] [--seed N]:
// the levelset builder. Reads the configuration folders under SOURCE (as the
// content build writes them) and writes each language's levelset to
// DATA/RemoteLevelDataTEST/{LANG}/{k}.txt; see BlocksLevelCreator.h. Without
// --language every handled language is built; --seed repeats the difficulty
// order (0, the default, seeds it from the clock).

#include "LevelCommand.h"

#include "content/blocks/BlocksLevelCreator.h"
#include "engine/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

namespace Tamarind::Levels {
namespace {

int RunBuild(std::span<const std::string> arguments)
{
    std::optional<std::string> source;
    std::optional<std::string> data;
    std::vector<Language> languages;
    int seed = 0;
    bool bad = false;
    for (std::size_t i = 0; i < arguments.size() && !bad; ++i) {
        const bool hasValue = i + 1 < arguments.size();
        if (arguments[i] == "--data-dir" && hasValue) data = arguments[++i];
        else if (arguments[i] == "--language" && hasValue) {
            const auto language = ParseLanguage(arguments[++i]);
            bad = !language || !IsOffered(*language);
            if (language) languages.push_back(*language);
        } else if (arguments[i] == "--seed" && hasValue) seed = std::stoi(arguments[++i]);
        else if (!source && !arguments[i].starts_with("--")) source = arguments[i];
        else bad = true;
    }
    if (bad || !source || !data) {
        fmt::print(stderr, "usage: tamarind-levels build SOURCE --data-dir DATA [--language LANG] [--seed N]\n");
        return 2;
    }
    // The builder's console lines (the long-word counts) are part of its report.
    Engine::Log::SetEchoToStderr(true);
    Engine::Log::SetEchoLevel(Engine::LogLevel::Error);
    const auto written = BlocksLevelCreator::Build(*source, *data, languages, seed);
    for (const auto& path : written) fmt::print("{}\n", path.string());
    if (written.empty()) fmt::print(stderr, "no configuration folder under {}\n", *source);
    return 0;
}

const LevelCommand build{"build", "Builds the blocks levelsets from plain and hinted source levels", &RunBuild};

} // namespace
} // namespace Tamarind::Levels
